// The device's wall clock, which the user can move. Durations come from the engine's frames instead.
#pragma once

#include <chrono>

using LocalTime = std::chrono::local_time<std::chrono::milliseconds>;
using UtcTime = std::chrono::sys_time<std::chrono::milliseconds>;

namespace Clock {

LocalTime LocalNow();
UtcTime UtcNow();

}  // namespace Clock
