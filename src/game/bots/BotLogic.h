// The card that a computer player throws. It is always legal.
#pragma once

#include "game/rules/PlayingCard.h"

// `hand` is in seat order (SortPlayerCard) and not empty. `played` is the whole round so far, `trick`
// included.
PlayingCard ChooseBotCard(CardSpan hand, CardSpan trick, CardSpan played);
