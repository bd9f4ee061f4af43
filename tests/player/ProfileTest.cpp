/*
 * Follows the player's profile from a new guest to its saved file, and the rules that each
 * statistic keeps. Changes go through the static Profile or UserDataManager calls or through a
 * PlayerInfoManager, and a newly built manager shows what was stored. The fixture counts general
 * profile events, while dataDir gives direct access to the files. The last test covers the table
 * that turns xp into levels and needs no engine.
 */
#include "player/profile/Profile.h"

#include <gmock/gmock.h>

#include <climits>
#include <filesystem>

#include "core/storage/Json.h"
#include "platform/Prefs.h"
#include "player/profile/PlayerInfoManager.h"
#include "player/profile/UserDataManager.h"
#include "support/EngineTest.h"

namespace {

using enum EPlayerStats;
constexpr auto kKey = "Key_player_info_save", kFile = "Key_player_info_save.txt";

class ProfileTest : public EngineTest {
 protected:
  ProfileTest() {
    Profile::OnPlayerInfoUpdated.Subscribe([this](auto&) { ++events; });
  }

  // Counts the files set aside under the profile's key with exactly this content. The live file is
  // left out, so a damaged save still lying in place is not taken for a kept copy.
  int CopiesOf(const std::string& content) {
    int copies = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dataDir.Path())) {
      const auto name = entry.path().filename().string();
      copies += name != kFile && name.starts_with(kKey) && dataDir.Read(name) == content;
    }
    return copies;
  }

  int events = 0;
};

// Reading the name and running a frame write nothing, so a guest without changes leaves no file.
// After the first change the restart must find it on disk, with the fields in this order.
TEST_F(ProfileTest, AGuestIsWrittenAtItsFirstChangeAndSurvivesARestart) {
  const auto name = Profile::GetPlayerName();
  EXPECT_THAT(name, testing::MatchesRegex("Guest[0-9]{1,4}"));
  Frames(1);
  EXPECT_FALSE(dataDir.Has(kFile));

  Profile::IncreasePlayerStats(xp, 150);
  EXPECT_EQ(events, 1);
  Restart();
  EXPECT_THAT(
      dataDir.Read(kFile),
      testing::StartsWith(R"({"id":"invalid","name":")" + name +
                          R"(","avatar":"","avatarFrame":"","country":"","language":"","timezone":"",)"
                          R"("stats":[{"xp":150,"mode":"classic","games_won":0,"coins_lost":0,)"));
  // Level 2 begins at 100 xp, so 150 is within it.
  EXPECT_EQ(PlayerInfoManager().GetPlayerTotalStats(level), 2);
  EXPECT_EQ(PlayerInfoManager().GetPlayerTotalStats(new_location), 1);
}

// The steps run in order on one profile and build on each other.
TEST_F(ProfileTest, EachStatisticFollowsItsRule) {
  constexpr auto set = Profile::SetPlayerStats, add = Profile::IncreasePlayerStats;
  const struct {
    decltype(set) change;
    EPlayerStats stat;
    int given;
    EPlayerStats read;
    int expected;
  } steps[] = {
      {add, coins_won, 500, coins_max_won, 500},
      {add, coins_won, 300, coins_max_won, 800},
      {set, coins_max_won, 300, coins_max_won, 300},
      {set, best_time, 40, best_time, 40},
      {set, best_time, 50, best_time, 40},
      {set, best_time, 30, best_time, 30},
      {set, best_time, 0, best_time, 0},
      {set, best_score, 9, best_score, 9},
      {set, best_score, 5, best_score, 9},
      {add, round_leader, -2, round_leader, -2},
      {add, level, 3, level, 1},
      {set, xp, INT_MAX - 1, level, 99},
      {add, xp, 100, xp, INT_MAX},
  };
  for (const auto& step : steps) {
    step.change(step.stat, step.given, EGameMode::classic);
    EXPECT_EQ(Profile::GetPlayerTotalStats(step.read), step.expected) << ToString(step.stat) << step.given;
  }
  // A statistic that cannot be changed this way and two values outside the enum are refused: they
  // read as 0 and raise no event.
  for (const auto refused : {games_played, EPlayerStats(45), EPlayerStats(-1)}) {
    Profile::IncreasePlayerStats(refused, 1);
    EXPECT_EQ(Profile::GetPlayerStats(refused), 0);
  }
  // One event for each step, including those whose value was not taken.
  EXPECT_EQ(events, std::ssize(steps));
}

TEST_F(ProfileTest, AnAvatarRaisesOnlyItsOwnEvent) {
  Sprite announced;
  Profile::OnProfileImageUpdated.Subscribe([&](const Sprite& sprite) { announced = sprite; });
  Profile::SetAvatar("avatar-1", "🦊");
  EXPECT_EQ(announced, "🦊");
  EXPECT_EQ(events, 0);
  // A new manager finds the avatar, so it was stored without waiting for a frame.
  EXPECT_EQ(PlayerInfoManager().GetProfileData().avatar, "avatar-1");
}

TEST_F(ProfileTest, ADamagedFileStartsAGuestAndIsKept) {
  for (const std::string damaged :
       {R"({"name":"Ana","stats":[{"xp)", "", R"({"stats":[{"xp":"ten"}]})", "[1]"}) {
    // Quitting first keeps the running engine from writing its own profile over the damaged one.
    Quit();
    dataDir.Write(kFile, damaged);
    Restart();
    PlayerInfoManager store;
    EXPECT_THAT(store.GetProfileData().name, testing::StartsWith("Guest")) << damaged;
    store.IncreasePlayerStats(xp, 1, EGameMode::classic);
    Frames(1);
    // The contents differ from round to round, so copies kept earlier do not add to the count.
    EXPECT_EQ(CopiesOf(damaged), 1) << damaged;
  }
}

// An empty list of statistics and an unknown field are not damage. Totals read 0 and a mode
// without a record reads its defaults until the first change creates one.
TEST_F(ProfileTest, AProfileWithoutRecordsGrowsOneAtItsFirstChange) {
  Files::Write(kFile, R"({"name":"Ana","stats":[],"other":1})");
  EXPECT_EQ(Profile::GetPlayerTotalStats(level), 0);
  EXPECT_EQ(Profile::GetPlayerStatsOfAGameMode(EGameMode::classic).new_location, 1);
  Profile::IncreasePlayerStats(games_won, 2);
  EXPECT_EQ(Profile::GetPlayerStatsOfAGameMode(EGameMode::classic).games_won, 2);
}

// While the directory blocks the write, the old entry is the only stored profile and must stay.
// Once writing works again, the 500 xp gained in between are still there, 400 + 500, and the entry
// can go.
TEST_F(ProfileTest, TheLegacyEntryGoesOnlyOnceTheFileIsWritten) {
  Prefs::SetString(kKey, R"({"name":"Ana","stats":[{"xp":400,"mode":"classic"}]})");
  std::filesystem::create_directory(dataDir.PathOf(kFile) + ".new");  // In the way of every write.
  PlayerInfoManager().IncreasePlayerStats(xp, 500, EGameMode::classic);
  EXPECT_TRUE(Prefs::HasKey(kKey));

  std::filesystem::remove(dataDir.PathOf(kFile) + ".new");
  EXPECT_EQ(PlayerInfoManager().GetPlayerTotalStats(xp), 900);
  EXPECT_FALSE(Prefs::HasKey(kKey));
  EXPECT_THAT(dataDir.Read(kFile), testing::HasSubstr(R"("xp":900)"));
}

// The loss sets the streak of two back to 0 but leaves the wins alone. Level 4 begins at 900 xp.
TEST_F(ProfileTest, ALossEndsTheStreakAndXpMovesLevelUp) {
  UserDataManager::IncrementGameWin();
  UserDataManager::IncrementGameWin();
  EXPECT_EQ(Profile::GetPlayerStats(consecutive_win), 2);
  UserDataManager::IncrementGameLost();
  UserDataManager::IncrementXpValue(900);
  const Career& career = Profile::GetPlayerStatsOfAGameMode(EGameMode::classic);
  EXPECT_EQ((std::array{career.games_won, career.games_lost, career.consecutive_win, career.level_up}),
            (std::array{2, 1, 0, 4}));
}

// Progress is the share of the way from a level's start to its end: 150 xp gives (150 - 100) /
// (400 - 100), or 1/6. It falls below 0 for negative xp but stops at 1 past level 99.
TEST(LevelStatsTest, LevelsFollowTheTable) {
  const struct {
    int xp, level, start, end;
    float progress;
  } cases[] = {{-50, 1, 0, 100, -0.5f},
               {99, 1, 0, 100, 0.99f},
               {150, 2, 100, 400, 1 / 6.f},
               {8'100, 10, 8'100, 20'000, 0},
               {9'604'000, 99, 9'604'000, 9'801'000, 0},
               {9'801'000, 99, 9'604'000, 9'801'000, 1},
               {INT_MAX, 99, 9'604'000, 9'801'000, 1}};
  for (const auto& c : cases) {
    const auto stats = LevelStats::GetLevelStats(c.xp);
    EXPECT_EQ(std::tie(stats.currentLevel, stats.initialLevelXp, stats.endLevelXp),
              std::tie(c.level, c.start, c.end));
    EXPECT_FLOAT_EQ(stats.levelProgress, c.progress) << c.xp;
  }
  // Levels outside the table are held to its ends, so 0 needs as much as level 1 and 150 as much
  // as level 99.
  EXPECT_EQ(LevelStats::GetRequiredXpForLevel(0), 100);
  EXPECT_EQ(LevelStats::GetRequiredXpForLevel(150), 9'801'000);
}

}  // namespace
