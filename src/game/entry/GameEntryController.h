// Greets the player on a table with a stake and charges its gems. The deal goes on behind it, but the game is
// not saved until the entry is paid (SaveStateHandlerMorvath::HoldSaving).
#pragma once

#include "game/scene/TablePart.h"

class GameEntryController : public TablePart<GameEntryController> {
 public:
  // Called by the conductor before a new game's first deal. On a table without a stake it does nothing.
  void Greet();
  bool IsOpen() const;

  void BtnBackClicked();  // Abandons the game at no cost. The back key does the same.
};

void BuildEntryPanel(Node& root);  // Over the bid dialog, which may open behind it.
