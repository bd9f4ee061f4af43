// The whole game: its settings, the platform, the engine and the scenes. The first frame opens the splash.
// The constructor throws StartError when the game cannot run. Should memory or a thread be refused, the
// process ends at once with status 1, keeping what was stored: with a start error while the game starts,
// and with a line on standard error once it runs, its quit included.
#pragma once

#include "app/Options.h"
#include "engine/Engine.h"

class App {
 public:
  explicit App(const Options& options);

  void Run();  // Until the player quits.
  // Runs frames as Run does, for a program that plays the game in its own way: the driver.
  void Play(const std::function<void()>& frames);

 private:
  template <class Action>
  void EndIfOutOfMemory(bool starting, Action&& action);

  bool _headless;
  bool _starting = true;
  std::optional<Platform> _platform;
  std::optional<Engine> _engine;
};
