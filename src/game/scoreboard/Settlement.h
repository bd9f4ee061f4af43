// What a scored round earns the human: its statistics and bonus, and after the last round the payout.
#pragma once

#include "game/conductor/GameState.h"

// Call it once, when the round's scores have just been appended.
void SettleRound(const GameState& game, int stake);
