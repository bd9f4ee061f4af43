// A computer player's bid, 1 to 7: one under its predicted tricks, but never under the tricks that it is sure
// of.
#pragma once

#include "game/rules/PlayingCard.h"

int HandLogicBot(CardSpan hand, int predictedTricks);
