/*
 * Turns the command line into Options, or throws a StartError that names the offending argument.
 * Parse walks the arguments once; each option that needs a value fetches it through a local
 * helper, which also moves the walk forward, and the number parsers check it. Help and version
 * requests end the walk early.
 */
#include "app/Options.h"

#include <fmt/core.h>

#include <charconv>

#include "platform/storage/DataDirectory.h"

namespace {

// Accepts a number only if it fills the whole text: "12" gives 12, while "12a", an empty text, a
// leading space or plus sign and a number too large for the type give nothing.
template <class Number>
std::optional<Number> ParseWhole(std::string_view text) {
  Number number;
  const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
  return error == std::errc() && end == text.end() ? std::optional(number) : std::nullopt;
}

// An option's name and value as they were given, for a message: "--size 0x720" or "--size=0x720".
struct Given {
  // Views into the arguments, so a Given must not outlive them.
  std::string_view name, value;
  bool joined;

  std::string Text() const { return fmt::format("{}{}{}", name, joined ? "=" : " ", value); }
};

std::uint64_t ParseSeed(const Given& given) {
  if (const auto seed = ParseWhole<std::uint64_t>(given.value)) return *seed;
  throw StartError("The seed must be a whole number.", given.Text());
}

// The sizes that the window can have.
Vec2 ParseSize(const Given& given) {
  const std::string_view text = given.value;
  const auto cross = text.find('x');
  // A part that is missing or malformed becomes 0 and then fails the check for the smallest size.
  // "1280" gives 1280 by 0, and "1280x720x2" also gets height 0, since "720x2" is not a whole
  // number.
  const int width = ParseWhole<int>(text.substr(0, cross)).value_or(0);
  const int height = cross == text.npos ? 0 : ParseWhole<int>(text.substr(cross + 1)).value_or(0);
  const Vec2 size{static_cast<float>(width), static_cast<float>(height)};
  if (size.x < kSmallestWindow.x || size.y < kSmallestWindow.y ||
      std::max(size.x, size.y) > kLargestWindowSide) {
    throw StartError(
        fmt::format("The window's size must be like 1280x720, from {}x{} to {}x{} pixels.", kSmallestWindow.x,
                    kSmallestWindow.y, kLargestWindowSide, kLargestWindowSide),
        given.Text());
  }
  return size;
}

}  // namespace

// Each option with a value takes it as the next argument or after an equals sign, as GNU programs do.
Options Options::Parse(const std::vector<std::string>& arguments, bool headless) {
  Options options{.platform = {.headless = headless}};
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string_view argument = arguments[i];
    // For "--size=800x600" the name ends at index 6 and the value starts at 7. Without an equals
    // sign `equals` is npos, and the name is the whole argument.
    const auto equals = argument.starts_with("--") ? argument.find('=') : argument.npos;
    const std::string_view name = argument.substr(0, equals);
    if (!headless && (name == "--help" || name == "--version")) {
      if (equals != argument.npos)
        throw StartError(fmt::format("The option {} takes no value.", name), argument);
      // Returns fresh options: those read so far are dropped and later arguments are not checked.
      return {.asked = name == "--help" ? Asked::help : Asked::version};
    }
    // Call it at most once per option and only for one that takes a value, since it may step `i`
    // past the next argument. That argument is taken as it stands, even if it begins with dashes.
    const auto value = [&] {
      Given given{name, {}, equals != argument.npos};
      if (given.joined) {
        given.value = argument.substr(equals + 1);
      } else if (i + 1 < arguments.size()) {
        given.value = arguments[++i];
      }
      if (given.value.empty()) throw StartError("An option was given without its value.", name);
      return given;
    };
    if (name == "--data-dir") {
      options.platform.dataDir = value().value;
    } else if (name == "--settings") {
      options.settingsFile = value().value;
    } else if (name == "--size") {
      options.platform.size = ParseSize(value());
    } else if (name == "--seed" && headless) {
      // Without `headless` this option and the clock fall through to the error for unknown
      // options.
      options.platform.seed = ParseSeed(value());
    } else if (name == "--clock" && headless) {
      options.platform.clock = value().value;
    } else {
      throw StartError(
          fmt::format("Morvath was given an option that it does not know. Its options are {}.",
                      headless ? "--data-dir DIR, --settings FILE, --size WxH, --seed N and --clock TIME"
                               : "--data-dir DIR, --settings FILE and --size WxH"),
          name);
    }
  }
  // Checked after the loop, so the folder may be given anywhere among the arguments.
  if (headless && options.platform.dataDir.empty())
    throw StartError("The driver needs a data folder of its own.", "--data-dir DIR");
  return options;
}

std::string Options::Help() {
  std::string data;
  // Help must still be printed when there is no home directory, so the error becomes part of the
  // text.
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
      "  --size WIDTHxHEIGHT   the window's size in pixels, 1280x720 by default,\n"
      "                        from {0}x{1} to {2}x{2}, less on a smaller screen\n"
      "  --help                show this text\n"
      "  --version             show the version\n"
      "A value may also follow its option after an equals sign: --size=800x600.\n\n"
      "The player's data is kept in {3}\n"
      "(from $XDG_DATA_HOME, else ~/.local/share) unless --data-dir names another folder.\n"
      "The exit status is 0 when the game is closed, 1 when it cannot start.\n",
      kSmallestWindow.x, kSmallestWindow.y, kLargestWindowSide, data);
}
