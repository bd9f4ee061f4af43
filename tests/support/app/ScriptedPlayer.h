// Plays at the table from what the screen shows, through touches alone.
#pragma once

#include "support/Screen.h"

struct ScriptedPlayer {
  struct Touch {
    Vec2 at;
    std::optional<Vec2> dragTo;
  };

  // What it would do now, if anything. Ask again a little later: a touch may come too early to count.
  std::optional<Touch> NextTouch(const Screen& screen);

  static bool IsAskedToThrow(const Screen& screen) { return screen.ShowsText("Your turn to Throw"); }
  static bool IsGameOver(const Screen& screen);
  static std::vector<ScreenNode> Hand(const Screen& screen);  // From left to right.

  int bid = 3;
  bool throwsByTap = false;

 private:
  bool _hasChosenBid = false;
};
