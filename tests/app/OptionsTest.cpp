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
    EXPECT_FALSE(data.Has("morvath")) << "Asking for help made the data directory.";
  }

  const auto version = RunGame({"--version"});
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.err, "");
  EXPECT_THAT(version.out, testing::MatchesRegex("Morvath [0-9]+\\.[0-9]+\\.[0-9]+\n"));
  EXPECT_EQ(version.out, "Morvath " + Device::AppVersion() + '\n');
  unsetenv("XDG_DATA_HOME");
}

}  // namespace
