#include <gmock/gmock.h>
#include <sqlite3.h>

#include "app/App.h"
#include "core/state/PrivacyPolicy.h"
#include "engine/time/Time.h"
#include "platform/Prefs.h"
#include "support/TempDir.h"

namespace {

constexpr int kCoins = 700;
constexpr long kPatience = 3000;  // Frames.

// Changes the coins, and then is refused memory in the same frame, once the scene has lasted that long. A
// scene that never comes ends the run with status 2.
class Refusing : public Component {
 public:
  Refusing(std::string scene, int frames) : _scene(std::move(scene)), _frames(frames) {}

 private:
  void Update() override {
    if (Time::Frame() > kPatience) std::_Exit(2);
    if (Engine::Get().SceneName() != _scene || --_frames > 0) return;
    Prefs::SetInt("coin", 1);
    throw std::bad_alloc();
  }

  std::string _scene;
  int _frames;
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

  TempDir dataDir;
  Options options = Options::Parse({"--data-dir", dataDir.Path(), "--seed", "1", "--size", "320x180"}, true);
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

}  // namespace
