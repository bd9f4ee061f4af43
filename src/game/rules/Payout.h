// How many coins each seat wins (positive) or loses (negative) when a game ends.
#pragma once

#include <limits>

#include "game/rules/Score.h"

// The best win pays eight stakes. Above this stake the amounts stop at the limits of an int.
inline constexpr int kMaxStake = std::numeric_limits<int>::max() / 8;

constexpr bool IsDoubleWin(Score total) { return total >= Score::Points(20); }

PerSeat<int> CoinChanges(const PerSeat<Score>& totals, int stake);
PerSeat<int> EightBidCoinChanges(int stake);
