// What must hold in the running app after every step, whatever the step was.
#pragma once

#include <stdexcept>

#include "support/Screen.h"

struct Broken : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class Watchdog {
 public:
  void Check(const Screen& screen);  // Throws Broken.

 private:
  void CheckSavedGame();

  std::optional<std::string> _savedGame;
  double _lastControl = 0, _lastExplainedPause = 0;
};
