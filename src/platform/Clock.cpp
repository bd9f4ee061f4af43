/*
 * Reads the time from the system, or on a virtual device from its start time plus the host's
 * elapsed seconds, and derives local time from that.
 */
#include "platform/Clock.h"

#include <ctime>

#include "platform/host/Host.h"

using namespace std::chrono;

UtcTime Clock::UtcNow() {
  if (const auto* device = Host::IfVirtual())
    return device->clockAtStart + round<milliseconds>(duration<double>(Host::Get().Seconds()));
  return floor<milliseconds>(system_clock::now());
}

LocalTime Clock::LocalNow() {
  const auto sinceEpoch = UtcNow().time_since_epoch();
  const std::time_t time = floor<seconds>(sinceEpoch).count();
  std::tm fields{};
  localtime_r(&time, &fields);
  // The offset is in seconds east of UTC, 7200 at UTC+2; adding it to the unrounded time keeps the
  // milliseconds.
  return LocalTime(sinceEpoch + seconds(fields.tm_gmtoff));
}
