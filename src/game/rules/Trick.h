// Who wins a trick. Spades are always trumps. A trick is its cards in the order played, and may be
// unfinished.
#pragma once

#include "game/rules/PlayingCard.h"

// Whether `current`, played later, beats `previous`.
constexpr bool IsCurrentCardLarger(PlayingCard previous, PlayingCard current) {
  return previous.Type() == current.Type() ? previous.PowerVal() < current.PowerVal() : current.IsSpade();
}

// `trick` is not empty.
PlayingCard WinningCard(CardSpan trick);
int WinningSeat(CardSpan trick, int leader);
