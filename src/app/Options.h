// The command line. Parse throws StartError for what it does not understand.
#pragma once

#include <string>
#include <vector>

#include "platform/Platform.h"

struct Options {
  // Only a headless run takes a seed and a clock, and it must name its data directory.
  static Options Parse(const std::vector<std::string>& arguments, bool headless);

  PlatformOptions platform;
  std::string settingsFile;
};
