/*
 * Holds the one current Host, through which the device's services are reached, and moves its time
 * on by frames. With a window, WaitForFrame sleeps until the next frame is due, measures the real
 * time and polls the input. A headless Host does not wait: each frame counts as a sixtieth of a
 * second.
 */
#include "platform/host/Host.h"

#include <ctime>
#include <thread>

namespace {

constexpr double kVirtualFramesPerSecond = 60;
Host* current = nullptr;

UtcTime ParseLocalTime(const std::string& text) {
  std::tm fields{};
  const char* rest = strptime(text.c_str(), "%Y-%m-%dT%H:%M:%S", &fields);
  const std::chrono::year_month_day date =
      std::chrono::year(fields.tm_year + 1900) / (fields.tm_mon + 1) / fields.tm_mday;
  // Text left over after the seconds is refused, and so is a day that the month lacks, like 31
  // February.
  if (!rest || *rest || !date.ok())
    throw StartError("The clock must be a local time like 2027-03-01T10:00:00.", "--clock " + text);
  // Lets mktime work out whether summer time applies.
  fields.tm_isdst = -1;
  return UtcTime(std::chrono::seconds(std::mktime(&fields)));
}

}  // namespace

Host::Host(const PlatformOptions& options) : seed(options.seed) {
  if (options.headless) {
    const UtcTime start = options.clock.empty() ? Clock::UtcNow() : ParseLocalTime(options.clock);
    _virtual = Virtual{.size = options.size, .safeArea = {{}, options.size}, .clockAtStart = start};
  } else {
    window.emplace(options.size);
  }
  _lastFrame = _nextFrame = Steady::now();
  current = this;
}

Host::~Host() { current = nullptr; }

Host& Host::Get() {
  if (!current) throw std::logic_error("the device's services need a Platform");
  return *current;
}

// Gives null where Get would throw, so it may be called without a Host.
Host::Virtual* Host::IfVirtual() { return current && current->_virtual ? &*current->_virtual : nullptr; }

float Host::WaitForFrame() {
  ++_frames;
  if (_virtual) {
    // Worked out from the count, so that rounding errors do not add up: frame 90 is at 1.5
    // seconds.
    _seconds = _frames / kVirtualFramesPerSecond;
    return 1 / kVirtualFramesPerSecond;
  }
  std::this_thread::sleep_until(_nextFrame);
  // Read after the sleep, so that oversleeping counts as elapsed time.
  const auto now = Steady::now();
  // A late frame is not made up for with a burst of early ones.
  _nextFrame = std::max(_nextFrame + std::chrono::nanoseconds(1'000'000'000 / framesPerSecond), now);
  if (_frames == 1) _lastFrame = now;  // Time starts with the first frame.
  const std::chrono::duration<double> elapsed = now - _lastFrame;
  _lastFrame = now;
  _seconds += elapsed.count();
  window->Poll(input);
  return elapsed.count();
}
