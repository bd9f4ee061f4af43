// The shower of suit marks over a notable card.
#pragma once

#include "engine/scene/Node.h"
#include "game/rules/PlayingCard.h"

// Whether the last card of the trick is a trump on another suit, an ace, or a king that wins so far.
bool DeservesBurst(CardSpan trick);

void PlaySuitBurst(Node& world, Vec2 position, Suit suit);
