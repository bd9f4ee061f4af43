/*
 * Lets a Monkey play game after game and checks that long play neither fills the memory nor spoils
 * the stored data when the disk is full. PlayUntilNext moves each test on from one game event to
 * the next. The first test measures the heap and the live objects after every game, while the
 * other two play under a FullDisk and compare the store once the app has closed.
 */
#include <fmt/core.h>
#include <malloc.h>

#include "core/scenes/TavrinUtil.h"
#include "support/FullDisk.h"
#include "support/app/AppTest.h"
#include "support/app/TableTest.h"
#include "support/monkey/MonkeyFixture.h"

// Being weak, the symbol is null unless a sanitizer's runtime is linked in, so its address tells
// whether it may be called.
extern "C" [[gnu::weak]] std::size_t __sanitizer_get_current_allocated_bytes();

namespace {

std::size_t HeapBytes() {
  return __sanitizer_get_current_allocated_bytes ? __sanitizer_get_current_allocated_bytes()
                                                 : mallinfo2().uordblks;
}

class EnduranceTest : public TableTest<AppTest> {
 protected:
  // Only the test mode allows such a speed.
  EnduranceTest() {
    settings = R"({"testMode": true})";
    WithData([] { Prefs::SetFloat(Constant::MorvathGameSpeed, 10); });
  }

  // Counts from the moment of the call, so an earlier event of the same name does not end the
  // wait, and events have to be awaited in the order in which they come.
  static void PlayUntilNext(Monkey& monkey, const std::string& event) {
    const int before = monkey.Count("event " + event);
    while (monkey.Count("event " + event) == before) monkey.Step(Monkey::Mood::earnest);
  }

  static void SkipToTheLastTricks() {
    // 44 cards are eleven full tricks of four, which leaves just the end of round 5.
    const GameSketch sketch{.round = 5, .bids = {3, 2, 2, 2}, .cardsPlayed = 44};
    Prefs::SetString(kSavedGameKey, WriteSaveState(MakeSavedGame(sketch)));
    TavrinUtil::LoadGameScene(GameActionsEnum::none);
  }
};

// Nothing is drawn: the caches of pictures, which have budgets of their own, would hide a slow leak.
TEST_F(EnduranceTest, TwentyGamesInARowLeaveMemoryAndLiveObjectsFlat) {
  Start();
  Monkey monkey(seed);
  std::vector<std::size_t> objects, bytes;
  for (int game = 1; game <= 20; ++game) {
    // Twenty whole games take minutes, so only the long run plays them all from the first card.
    if (game > 1 && !IsLongRun()) SkipToTheLastTricks();
    PlayUntilNext(monkey, "GAME_COMPLETED");
    PlayUntilNext(monkey, "GO_TO_HOME");
    PlayUntilNext(monkey, "GAME_STARTED");
    // Every measurement is taken at the same point, a new game that waits for a bid, or the
    // numbers could not be compared.
    WaitFor("BidButton_1");
    Wait(10);
    objects.push_back(Object::LiveCount());
    bytes.push_back(HeapBytes());
    fmt::print("after game {}: {} objects, {} KB\n", game, objects.back(), bytes.back() / 1024);
  }
  // The least of five games: an ad or a toast may be there at any one of them.
  const auto least = [](const auto& values, int from) {
    return *std::min_element(&values[from], &values[from] + 5);
  };
  // Compares games 16 to 20 with games 1 to 5 for objects, and with games 6 to 10 for bytes, which
  // may grow by 16 KB.
  EXPECT_LE(least(objects, 15), least(objects, 0));
  EXPECT_LE(least(bytes, 15), least(bytes, 5) + 16 * 1024);
}

TEST_F(EnduranceTest, OnAFullDiskPlayGoesOnAndTheOldDataStaysReadable) {
  Resume({.round = 4, .bids = {3, 2, 2, 2}, .cardsPlayed = 40});
  Monkey monkey(seed);
  monkey.staysAround = true;
  PlayUntilNext(monkey, "ROUND_STARTED4");
  const std::string saved = PrefString(kSavedGameKey), profile = dataDir.Read("Key_player_info_save.txt");
  const int coins = Coins();
  {
    // The disk stays full until the block ends, so what the app tries to save in Quit fails as
    // well.
    const FullDisk full;
    PlayUntilNext(monkey, "GAME_COMPLETED");
    PlayUntilNext(monkey, "GO_TO_HOME");
    EXPECT_GT(Coins(), coins);
    for (int step = 0; step < 100; ++step) monkey.Step(Monkey::Mood::curious);
    Quit();
  }
  EXPECT_EQ(dataDir.Read("Key_player_info_save.txt"), profile);
  WithData([&] {
    EXPECT_EQ(Prefs::GetString(kSavedGameKey), saved);
    EXPECT_EQ(Prefs::GetInt("coin"), coins);
  });
}

TEST_F(EnduranceTest, AGameStartedOnAFullDiskIsStoredOnceThereIsRoom) {
  WithData([] {
    const GameSketch sketch{.round = 5, .bids = {3, 2, 2, 2}, .cardsPlayed = 44};
    Prefs::SetString(kSavedGameKey, WriteSaveState(MakeSavedGame(sketch)));
  });
  // Both are optional so that the test can end them in turn: first room on the disk, then the app,
  // and only then a look at the store.
  std::optional<FullDisk> full(std::in_place);
  std::optional<Driver> app(std::vector<std::string>{"--data-dir", dataDir.Path(), "--seed", "1"});
  Monkey monkey(seed);
  PlayUntilNext(monkey, "GAME_COMPLETED");
  const int coins = Prefs::GetInt("coin");
  EXPECT_GT(coins, kCoins);

  full.reset();
  PlayUntilNext(monkey, "GO_TO_HOME");
  app.reset();
  EXPECT_EQ(Stat("games_completed"), 1);
  WithData([&] {
    EXPECT_EQ(Prefs::GetInt("coin"), coins);
    EXPECT_EQ(Prefs::GetString(kSavedGameKey), "");
  });
}

}  // namespace
