#include "app/Options.h"

#include <fmt/core.h>

#include <charconv>

#include "platform/storage/DataDirectory.h"

namespace {

constexpr int kMinSide = 100, kMaxSide = 8192;

template <class Number>
std::optional<Number> ParseWhole(std::string_view text) {
  Number number;
  const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
  return error == std::errc() && end == text.end() ? std::optional(number) : std::nullopt;
}

std::uint64_t ParseSeed(std::string_view text) {
  if (const auto seed = ParseWhole<std::uint64_t>(text)) return *seed;
  throw StartError("The seed must be a whole number.", fmt::format("--seed {}", text));
}

Vec2 ParseSize(std::string_view text) {
  const auto cross = text.find('x');
  const int width = ParseWhole<int>(text.substr(0, cross)).value_or(0);
  const int height = cross == text.npos ? 0 : ParseWhole<int>(text.substr(cross + 1)).value_or(0);
  if (std::min(width, height) < kMinSide || std::max(width, height) > kMaxSide) {
    throw StartError(fmt::format("The window's size must be like 1280x720, with sides from {} to {} pixels.",
                                 kMinSide, kMaxSide),
                     fmt::format("--size {}", text));
  }
  return {static_cast<float>(width), static_cast<float>(height)};
}

}  // namespace

Options Options::Parse(const std::vector<std::string>& arguments, bool headless) {
  Options options{.platform = {.headless = headless}};
  for (std::size_t i = 0; i < arguments.size(); i += 2) {
    const std::string& name = arguments[i];
    if (!headless && (name == "--help" || name == "--version"))
      return {.asked = name == "--help" ? Asked::help : Asked::version};
    const auto value = [&] {
      if (i + 1 == arguments.size() || arguments[i + 1].empty())
        throw StartError("An option was given without its value.", name);
      return arguments[i + 1];
    };
    if (name == "--data-dir") {
      options.platform.dataDir = value();
    } else if (name == "--settings") {
      options.settingsFile = value();
    } else if (name == "--size") {
      options.platform.size = ParseSize(value());
    } else if (name == "--seed" && headless) {
      options.platform.seed = ParseSeed(value());
    } else if (name == "--clock" && headless) {
      options.platform.clock = value();
    } else {
      throw StartError(
          fmt::format("Morvath was given an option that it does not know. Its options are {}.",
                      headless ? "--data-dir DIR, --settings FILE, --size WxH, --seed N and --clock TIME"
                               : "--data-dir DIR, --settings FILE and --size WxH"),
          name);
    }
  }
  if (headless && options.platform.dataDir.empty())
    throw StartError("The driver needs a data folder of its own.", "--data-dir DIR");
  return options;
}

std::string Options::Help() {
  std::string data;
  try {
    data = DataDirectory::UsersOwn();
  } catch (const StartError&) {
    data = "none, as there is no home directory";
  }
  return fmt::format(
      "Usage: morvath [--data-dir DIR] [--settings FILE] [--size WIDTHxHEIGHT]\n"
      "A trick-taking card game against three computer players.\n\n"
      "  --data-dir DIR        keep the player's data in DIR\n"
      "  --settings FILE       read a settings file over the shipped settings\n"
      "  --size WIDTHxHEIGHT   the window's size in pixels, 1280x720 by default\n"
      "  --help                show this text\n"
      "  --version             show the version\n\n"
      "The player's data is kept in {}\n"
      "(from $XDG_DATA_HOME, else ~/.local/share) unless --data-dir names another folder.\n"
      "The exit status is 0 when the game is closed, 1 when it cannot start.\n",
      data);
}
