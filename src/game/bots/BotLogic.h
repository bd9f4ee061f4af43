// The card that a computer player throws. It is always legal.
#pragma once

#include "game/rules/PlayingCard.h"

// `hand` is not empty; the rules are written for seat order (SortPlayerCard), in which a bot keeps its hand.
// `played` is the whole round so far, `trick` included.
PlayingCard ChooseBotCard(CardSpan hand, CardSpan trick, CardSpan played);
