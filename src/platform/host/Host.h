// The machine under the Platform: a real one with a window, or a virtual one that a test sets up.
#pragma once

#include <optional>

#include "platform/Clock.h"
#include "platform/Platform.h"
#include "platform/VirtualDevice.h"
#include "platform/Window.h"

class Host {
 public:
  struct Virtual {
    Vec2 size;
    Rect safeArea;
    UtcTime clockAtStart;
    bool online = true, keyboardVisible = false;
    std::string clipboard;
    std::string urlOpener;
    VirtualDevice::Outputs observed;

    // Keeps the list of an output short over a long run.
    template <class T>
    static void Observe(std::vector<T>& outputs, T output) {
      if (outputs.size() == 1000) outputs.erase(outputs.begin());
      outputs.push_back(std::move(output));
    }
  };

  explicit Host(const PlatformOptions& options);
  ~Host();
  static Host& Get();
  static Virtual* IfVirtual();  // Null on a real machine, and while there is no Platform.

  float WaitForFrame();  // Returns the seconds since the previous one.
  long Frames() const { return _frames; }
  double Seconds() const { return _seconds; }  // At the start of this frame.

  const std::optional<std::uint64_t> seed;
  std::optional<Window> window;
  std::vector<InputEvent> input;
  int framesPerSecond = 60;

 private:
  using Steady = std::chrono::steady_clock;

  std::optional<Virtual> _virtual;
  Steady::time_point _lastFrame, _nextFrame;
  long _frames = 0;
  double _seconds = 0;
};
