// The command line. Parse throws StartError for what it does not understand.
#pragma once

#include <string>
#include <vector>

#include "platform/Platform.h"

struct Options {
  // Only a headless run takes a seed and a clock, and it must name its data directory.
  static Options Parse(const std::vector<std::string>& arguments, bool headless);
  // The usage, the options and the data directory, for --help.
  static std::string Help();

  // --help and --version, for the game alone, ask for a text on standard output in place of a game.
  enum class Asked { game, help, version };

  PlatformOptions platform;
  std::string settingsFile;
  Asked asked = Asked::game;
};
