// The whole game: its settings, the platform, the engine and the scenes. The first frame opens the splash.
// The constructor throws StartError when the game cannot run.
#pragma once

#include "app/Options.h"
#include "engine/Engine.h"

class App {
 public:
  explicit App(const Options& options);

  void Run();  // Until the player quits.

 private:
  std::optional<Platform> _platform;
  std::optional<Engine> _engine;
};
