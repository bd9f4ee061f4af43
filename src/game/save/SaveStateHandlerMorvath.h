// Keeps the game in progress in the preferences, and counts a game's start and its win along with that.
#pragma once

#include <optional>

#include "game/conductor/GameState.h"
#include "game/rules/ResumePoint.h"
#include "game/scene/TablePart.h"

class SaveStateHandlerMorvath : public TablePart<SaveStateHandlerMorvath> {
 public:
  static bool IfSaveDataExist();
  static void ClearSavedData();

  void SaveMorvathGame();  // The first save of a game counts it as started.

  // A game whose entry is not yet paid is not saved. Releasing saves it at once, so that paid gems are safe.
  void HoldSaving() { _held = true; }
  void ReleaseSaving();

  // What saving stores of a game, at the current stake.
  static SaveStateMorvath RecordOf(const GameState& game);

  // Restores the state and the stake. A damaged record is logged and removed, and gives nothing.
  static std::optional<ResumePoint> LoadSavedMorvathGame(GameState& game);

  // Counts a win and removes the saved game. The eight-bid win is also paid here.
  static void IncreaseGameWinCount(bool doubleWin, bool x8HandWin);

 private:
  bool _held = false;
};
