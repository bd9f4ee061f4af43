/*
 * Runs the real executable in a child process and checks its exit status, its output and its error
 * text for the options that only print something. The child inherits the environment, so the tests
 * steer its data folder through XDG_DATA_HOME and HOME, and put these back afterwards.
 */
#include <gmock/gmock.h>

#include <cstdlib>

#include "platform/Device.h"
#include "support/TempDir.h"
#include "support/app/ChildProcess.h"

namespace {

struct Answer {
  int status;
  std::string out, err;
};

// The game itself, as a player runs it from a terminal.
Answer RunGame(const std::vector<std::string>& arguments) {
  ChildProcess game("morvath", arguments);
  // Exchange gives one line at a time without its newline, and nothing once the output ends; the
  // newline is put back here.
  std::string out;
  while (const auto line = game.Exchange("")) out += *line + '\n';
  const int status = game.Finish();
  return {status, out, game.Log()};
}

// A box would come only with a start error, which is said on standard error first.
TEST(OptionsTest, HelpAndVersionArePrintedOnStandardOutputAndEndWell) {
  TempDir data;
  setenv("XDG_DATA_HOME", data.Path().c_str(), 1);
  for (const auto& arguments :
       std::vector<std::vector<std::string>>{{"--help"}, {"--size", "800x600", "--help"}}) {
    const auto help = RunGame(arguments);
    EXPECT_EQ(help.status, 0);
    EXPECT_EQ(help.err, "");
    EXPECT_THAT(help.out, testing::StartsWith("Usage: morvath "));
    for (const auto* option : {"--data-dir DIR", "--settings FILE", "--size", "--help", "--version"})
      EXPECT_THAT(help.out, testing::HasSubstr(option));
    EXPECT_THAT(help.out, testing::HasSubstr(data.PathOf("morvath")));
    // Naming the folder must not create it.
    EXPECT_FALSE(data.Has("morvath")) << "Asking for help made the data directory.";
  }

  const auto version = RunGame({"--version"});
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.err, "");
  EXPECT_THAT(version.out, testing::MatchesRegex("Morvath [0-9]+\\.[0-9]+\\.[0-9]+\n"));
  EXPECT_EQ(version.out, "Morvath " + Device::AppVersion() + '\n');
  unsetenv("XDG_DATA_HOME");
}

// As GNU programs take them; the data folder is named as the game then uses it, worked out from the
// variables.
TEST(OptionsTest, ValuesFollowAnEqualsSignAndHelpNamesTheDataFolderAsItIs) {
  // The folder and the settings file need not exist, and the size is the largest allowed: help is
  // still printed, with status 0.
  const auto help =
      RunGame({"--data-dir=/nowhere", "--settings=/nowhere.json", "--size=8192x8192", "--help"});
  EXPECT_EQ(help.status, 0) << help.err;
  EXPECT_THAT(help.out, testing::HasSubstr("--size=800x600"));
  EXPECT_THAT(help.out, testing::HasSubstr("from 480x270 to 8192x8192"));

  const auto valued = RunGame({"--help=yes"});
  EXPECT_EQ(valued.status, 1);
  EXPECT_THAT(valued.err, testing::HasSubstr("The option --help takes no value.\n--help=yes\n"));

  const TempDir home;
  // Variable, value and the folder expected from it. Doubled slashes, "." parts and trailing
  // slashes drop out, so "/x//y/./" gives "/x/y/morvath".
  const std::tuple<const char*, std::string, std::string> cases[] = {
      {"XDG_DATA_HOME", "/x/", "/x/morvath"},
      {"XDG_DATA_HOME", "/x//y/./", "/x/y/morvath"},
      {"HOME", "/", "/.local/share/morvath"},
      {"HOME", home.Path() + "//", home.PathOf(".local/share/morvath")},
  };
  // Copied, as setenv may invalidate the pointer that getenv returned.
  const std::string ownHome = std::getenv("HOME");
  for (const auto& [variable, value, folder] : cases) {
    // Without this the HOME rows would still see the XDG_DATA_HOME of the row before, which goes
    // first.
    unsetenv("XDG_DATA_HOME");
    setenv(variable, value.c_str(), 1);
    const auto named = RunGame({"--help"});
    setenv("HOME", ownHome.c_str(), 1);
    EXPECT_THAT(named.out, testing::HasSubstr("The player's data is kept in " + folder + "\n")) << value;
  }
  unsetenv("XDG_DATA_HOME");
}

}  // namespace
