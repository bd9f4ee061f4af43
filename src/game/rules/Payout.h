// How many coins each seat wins (positive) or loses (negative) when a game ends.
#pragma once

#include "game/rules/Score.h"

constexpr bool IsDoubleWin(Score total) { return total >= Score::Points(20); }

PerSeat<int> CoinChanges(const PerSeat<Score>& totals, int stake);
PerSeat<int> EightBidCoinChanges(int stake);
