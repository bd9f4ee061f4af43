// Moves the turn around the table: the bids of a round, then its tricks. It saves the game after every step.
#pragma once

#include "game/scene/TablePart.h"

class TurnHandlerMorvath : public TablePart<TurnHandlerMorvath> {
 public:
  // Both go on from the seat on turn.
  Sequence TakeBids();
  Sequence PlayTricks();

  // Lays the restored trick on the table.
  void RestoreTrick();

 private:
  Sequence PlayCard();
  Sequence GatherTrick(int leader);
};
