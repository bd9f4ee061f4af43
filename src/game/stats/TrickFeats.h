// The statistics that a played card earns the human.
#pragma once

#include <vector>

#include "game/rules/PlayingCard.h"
#include "player/profile/EPlayerStats.h"

// For the last card of `played`, which holds the round so far in order. `leader` led that card's trick.
std::vector<EPlayerStats> FeatsOfLastCard(CardSpan played, int leader);
