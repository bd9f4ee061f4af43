// The version of this build.
#pragma once

#include "platform/Device.h"

namespace Config {

inline constexpr int currentversion = 20240709;  // A date, as yyyymmdd.
inline std::string AppApiVersion() { return Device::AppVersion(); }

}  // namespace Config
