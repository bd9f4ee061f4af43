// Wants to play cards, wherever the running app happens to be: it collects, closes and declines what is in
// the way, sits down at a table and plays on. It opens nothing, so a game that only a detour frees is stuck.
#pragma once

#include "support/app/ScriptedPlayer.h"

class EarnestPlayer {
 public:
  // One touch or none, and a short wait. Throws Broken when many in a row have led nowhere.
  void Step(const Screen& screen);

  bool HasJustGotOn() const { return _idleSteps == 0; }
  void Interrupt() { _idleSteps = 1; }  // Somebody else has touched the screen.

  ScriptedPlayer atTable;

 private:
  std::optional<ScriptedPlayer::Touch> NextTouch(const Screen& screen);

  int _idleSteps = 1;
};
