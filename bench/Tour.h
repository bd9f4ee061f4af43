// A new player's way through the whole app at 1280 by 720, by touches alone, with every frame drawn. A step
// that stalls throws. The app's statics outlive it, so a process takes only one tour.
#pragma once

#include <functional>

#include "app/App.h"
#include "platform/Window.h"
#include "support/Screen.h"
#include "support/TempDir.h"

// The value below which `share` of them lie (0.5 the median, 1 the largest); 0 for none.
double Percentile(std::vector<double> values, double share);
double PeakMegabytes();  // Of this process so far.

class Tour {
 public:
  // A virtual clock skips the waits between frames, but the window, sound and saving stay real.
  enum class Pace { Real, Virtual };

  struct Frame {
    double logicMs, logicCpuMs, drawMs;  // Processor time tells our own cost on a busy machine.
    bool drawn, loadsScene;
  };

  explicit Tour(Pace pace, std::string settingsFile = {});

  void EnterMenu();
  void VisitPanels();
  void SitDown();  // Returns at the player's first turn to throw.
  void PlayUntil(const std::function<bool(const Screen&)>& isDone);
  void ReturnToMenu();
  void Wait(double seconds);
  void Drag(Vec2 from, Vec2 to);
  void Tap(std::string_view name);
  void WaitUntil(const std::function<bool(const Screen&)>& isDone);

  std::vector<Frame> frames;
  std::uintmax_t DataBytes() const;  // The data folder now.
  std::uintmax_t dataPeakBytes = 0;  // The data folder at its largest, after any frame.

 private:
  void RunFrame();
  void Perform(InputEvent event);
  void Tap(Vec2 pixel);

  TempDir _data;
  std::optional<Window> _window;
  std::optional<App> _app;
};
