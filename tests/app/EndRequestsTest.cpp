#include <gmock/gmock.h>

#include <csignal>

#include "app/App.h"
#include "platform/Prefs.h"
#include "support/TempDir.h"

namespace {

using testing::ExitedWithCode;

// Outside the frames nothing reads a request to end, so it ends the process at once, and stores nothing.
class EndRequestsTest : public testing::TestWithParam<int> {
 protected:
  EndRequestsTest() {
    const Platform platform(options.platform);
    Prefs::SetInt("coin", 700);
  }

  // What a returning player has, as the next start reads it.
  std::pair<int, std::string> Stored() {
    const Platform platform(options.platform);
    return {Prefs::GetInt("coin"), Prefs::GetString("key_game_saved_data")};
  }

  TempDir dataDir;
  Options options = Options::Parse({"--data-dir", dataDir.Path(), "--seed", "1"}, true);
};

TEST_P(EndRequestsTest, OutsideTheGamesFramesEndTheProcessAtOnceWithStatusOne) {
  const int signal = GetParam();
  const auto before = Stored();
  EXPECT_EXIT(
      {
        const App app(options);
        std::raise(signal);
        std::_Exit(3);
      },
      ExitedWithCode(1), "")
      << "before the first frame";
  EXPECT_EQ(Stored(), before);

  EXPECT_EXIT(
      {
        {
          App app(options);
          app.Play([] { Engine::Get().Frame(); });
        }
        std::raise(signal);
        std::_Exit(3);
      },
      ExitedWithCode(1), "")
      << "once the game has ended";

  // As when its message waits in a box for the player, who may have no display to see it on.
  const TempDir files;
  files.Write("file", "");
  EXPECT_EXIT(
      {
        try {
          const App app(Options::Parse({"--data-dir", files.PathOf("file/data")}, true));
        } catch (const StartError& error) {
          ShowStartError(error);
        }
        std::raise(signal);
        std::_Exit(3);
      },
      ExitedWithCode(1), "cannot write to its data folder")
      << "at a refused start";
}

INSTANTIATE_TEST_SUITE_P(Signals, EndRequestsTest, testing::Values(SIGTERM, SIGINT),
                         [](const auto& signal) { return signal.param == SIGTERM ? "Sigterm" : "Sigint"; });

}  // namespace
