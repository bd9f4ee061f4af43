#include <fcntl.h>
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include "app/App.h"
#include "core/state/PrivacyPolicy.h"
#include "engine/time/Time.h"
#include "platform/Files.h"
#include "platform/Prefs.h"
#include "support/TempDir.h"
#include "support/app/Driver.h"

namespace {

constexpr int kCoins = 700;
constexpr long kPatience = 3000;  // Frames.
constexpr int kExtraRows = 3000;  // With these, a store of some 700 KB.
constexpr const char* kNoMemoryToStart = "error: Morvath does not have enough memory to start.\n";
constexpr const char* kRanOut =
    "error: Morvath ran out of memory, and has ended. What it had stored is kept.\n";

std::string ExtraKey(int row) { return fmt::format("history_{}", row); }
std::string ExtraValue(int row) { return fmt::format("{:0>200}", row); }

// Changes the coins, and then is refused memory in the same frame, once the scene has lasted that long. A
// scene that never comes ends the run with status 2.
class Refusing : public Component {
 public:
  // Or refused where no exception may pass, as in a library's destructor that needs memory.
  Refusing(std::string scene, int frames, bool whereNothingPasses = false)
      : _scene(std::move(scene)), _frames(frames), _whereNothingPasses(whereNothingPasses) {}

 private:
  [[noreturn]] static void Refuse() { throw std::bad_alloc(); }
  static void RefuseWhereNothingPasses() noexcept { Refuse(); }

  void Update() override {
    if (Time::Frame() > kPatience) std::_Exit(2);
    if (Engine::Get().SceneName() != _scene || --_frames > 0) return;
    Prefs::SetInt("coin", 1);
    if (_whereNothingPasses) RefuseWhereNothingPasses();
    Refuse();
  }

  std::string _scene;
  int _frames;
  bool _whereNothingPasses;
};

class OutOfMemoryTest : public testing::Test {
 protected:
  // A returning player, who comes to the menu at once. The screen is small, as the app draws every frame.
  OutOfMemoryTest() {
    const Platform platform(options.platform);
    PrivacyPolicy::IsPrivacyPolicyAccepted();
    PrivacyPolicy::AcceptPrivacyPolicy(true);
    Prefs::SetInt("coin", kCoins);
  }

  int StoredCoins() {
    const Platform platform(options.platform);
    return Prefs::GetInt("coin");
  }

  // A player with a long history, as the store keeps it. The file passes through its journal, which leaves
  // pages that held it free.
  void AddHistory() {
    const Platform platform(options.platform);
    for (int row = 0; row < kExtraRows; ++row) Prefs::SetString(ExtraKey(row), ExtraValue(row));
    Files::Write("history.txt", HistoryFile());
  }

  static std::string HistoryFile() { return std::string(100 << 10, 'h'); }

  // The coins and the whole history, read by a start that the test's process has made.
  static bool HoldsAllData() {
    bool whole = Prefs::GetInt("coin") == kCoins && Files::Read("history.txt") == HistoryFile();
    for (int row = 0; row < kExtraRows; ++row)
      whole = whole && Prefs::GetString(ExtraKey(row)) == ExtraValue(row);
    return whole;
  }

  // Starts the app in a child process with SQLite's heap limited to `bytes`: its status, 0 if it started with
  // all the data, and what it said.
  std::pair<int, std::string> StartWithHeap(sqlite3_int64 bytes) {
    const TempDir logDir;
    const pid_t child = fork();
    if (child == 0) {
      const int log = open(logDir.PathOf("log").c_str(), O_WRONLY | O_CREAT, 0600);
      dup2(log, STDERR_FILENO);
      sqlite3_hard_heap_limit64(bytes);
      const App app(options);
      sqlite3_hard_heap_limit64(0);
      _exit(HoldsAllData() ? 0 : 3);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status), logDir.Read("log")};
  }

  TempDir dataDir;
  Options options = Options::Parse({"--data-dir", dataDir.Path(), "--seed", "1", "--size", "480x270"}, true);
};

// What a frame cut short has changed is never stored, and what was stored before is kept.
TEST_F(OutOfMemoryTest, EndsTheGameAtOnceWithStatusOneAndSaysSo) {
  const std::tuple<std::string, int, std::string> cases[] = {
      {"Splash_template", 1, "error: Morvath does not have enough memory to start.\n"},
      {"Main_Menu_template", 60,
       "error: Morvath ran out of memory, and has ended. What it had stored is kept.\n"},
  };
  for (const auto& [scene, frames, message] : cases) {
    EXPECT_EXIT(
        {
          App app(options);
          Engine::Get().Canvas().Add("Refusing").Attach<Refusing>(scene, frames);
          app.Run();
        },
        testing::ExitedWithCode(1), testing::HasSubstr(message));
    EXPECT_EQ(StoredCoins(), kCoins) << scene;
  }
}

TEST_F(OutOfMemoryTest, RefusedWhereNoExceptionMayPassItEndsTheGameTheSameWay) {
  EXPECT_EXIT(
      {
        App app(options);
        Engine::Get().Canvas().Add("Refusing").Attach<Refusing>("Main_Menu_template", 60, true);
        app.Run();
      },
      testing::ExitedWithCode(1), testing::HasSubstr(kRanOut));
  EXPECT_EQ(StoredCoins(), kCoins);
}

// It says nothing of the file, which must not be taken for a damaged one.
TEST_F(OutOfMemoryTest, ThatOfTheStoreAtStartLeavesItsFileAsItIs) {
  const std::string before = dataDir.Read("preferences.db");
  EXPECT_EXIT(
      {
        sqlite3_hard_heap_limit64(1);
        App app(options);
      },
      testing::ExitedWithCode(1),
      testing::HasSubstr("error: Morvath does not have enough memory to start.\n"));
  EXPECT_FALSE(dataDir.Has("preferences.db.damaged"));
  EXPECT_EQ(dataDir.Read("preferences.db"), before);
  EXPECT_EQ(StoredCoins(), kCoins);
}

// Through the range in which the start runs out, wherever SQLite runs out: while it checks the file, reads it
// or starts its log. The check then reports pages that it could not read as rows, which say nothing of the
// file either.
TEST_F(OutOfMemoryTest, AStoreThatTheStartHasTooLittleMemoryToReadIsKeptWhole) {
  AddHistory();
  const std::string before = dataDir.Read("preferences.db");
  ASSERT_GT(before.size(), 600u << 10);
  int refused = 0, started = 0;
  for (sqlite3_int64 bytes = 4 << 10; started < 8; bytes += 8 << 10) {
    ASSERT_LT(bytes, 16 << 20) << "the start never had enough";
    const auto [status, said] = StartWithHeap(bytes);
    ASSERT_FALSE(dataDir.Has("preferences.db.damaged")) << bytes << said;
    if (status == 0) {
      ++started;
      continue;
    }
    ++refused;
    EXPECT_EQ(status, 1) << bytes << said;
    EXPECT_THAT(said, testing::HasSubstr(kNoMemoryToStart)) << bytes;
    ASSERT_EQ(dataDir.Read("preferences.db"), before) << bytes;
  }
  EXPECT_GE(refused, 20);
  const Platform platform(options.platform);
  EXPECT_TRUE(HoldsAllData());
}

// The driver ends as the game does, during a command or at the quit, whose last commit runs out.
TEST_F(OutOfMemoryTest, TheDriverAndTheQuitEndAsARunDoesAndKeepWhatWasStored) {
  AddHistory();
  const std::vector<std::string> arguments = {"--data-dir", dataDir.Path(), "--seed",
                                              "1",          "--size",       "480x270"};
  const std::pair<std::string, std::function<void(Driver&)>> cases[] = {
      {"a command",
       [](Driver& driver) {
         driver.Execute("wait 10");
         Engine::Get().Canvas().Add("Refusing").Attach<Refusing>("Main_Menu_template", 30);
         driver.Execute("wait 1");
       }},
      {"the quit",
       [](Driver& driver) {
         driver.Execute("wait 10");
         Engine::Get().OnQuit.Subscribe([] {
           Prefs::SetInt("coin", 1);
           sqlite3_hard_heap_limit64(1);
         });
       }},
  };
  for (const auto& [when, play] : cases) {
    EXPECT_EXIT(
        {
          Driver driver(arguments);
          play(driver);
        },
        testing::ExitedWithCode(1), testing::HasSubstr(kRanOut))
        << when;
    EXPECT_FALSE(dataDir.Has("preferences.db.damaged")) << when;
    const Platform platform(options.platform);
    EXPECT_TRUE(HoldsAllData()) << when;
  }
}

}  // namespace
