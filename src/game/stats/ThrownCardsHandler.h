// Follows the cards of a round: it counts the human's feats and feeds the card history.
#pragma once

#include "game/conductor/GameState.h"
#include "game/scene/TablePart.h"

class ThrownCardsHandler : public TablePart<ThrownCardsHandler> {
 public:
  // Counts what the last card of the trick achieved. Call it once, in the frame that saves that card.
  void CountFeats(const GameState& game, int leader);

  Event<PlayingCard> OnCardThrown;  // Also for each card of a restored round.
  Event<> OnHistoryReset;
  Event<> OnHistoryViewUsed;  // A round was played out or abandoned.
};
