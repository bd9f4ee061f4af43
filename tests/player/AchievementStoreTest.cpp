/*
 * Tests the achievement store directly, without handler or screens. The fixture owns one store at
 * a time, reports statistics to it, claims records and collects the completion events. Most
 * questions here are about what is still true after a relaunch, so tests change the store or its
 * file on disk, relaunch, and read the records again by name. Downloaded definitions, damaged
 * files and the reset flag are all checked against the progress already made.
 */
#include <fstream>
#include <set>

#include "AchievementFixtures.h"
#include "core/storage/FileCRUD.h"
#include "platform/Prefs.h"
#include "player/achievements/AchievementViews.h"
#include "player/achievements/AchievementsManager.h"
#include "player/achievements/NotificationDisplayer.h"
#include "player/profile/EPlayerStats.h"
#include "support/EngineTest.h"

namespace {

constexpr auto kFile = "KEY_store_achievement_data.txt";
using Names = std::vector<std::string>;

class AchievementStoreTest : public EngineTest {
 protected:
  AchievementStoreTest() { Load(); }

  // Replacing the store destroys the previous one, so the subscription has to be made again here.
  // The completions are not cleared and add up over relaunches.
  void Load() {
    store.emplace().Init(true);
    // One entry per event, holding the names of all records that event completed, so the size of
    // completions counts events and not records.
    store->OnAchievementCompleted.Subscribe([this](const std::string&, const AchievementRefs& records) {
      completions.emplace_back();
      for (const auto& record : records) completions.back().push_back(record->achievementName);
    });
  }
  void Relaunch() {
    Restart();
    Load();
  }
  // Null for an unknown name. Obtained uses the result unchecked, so it needs a name that is in
  // the list.
  AchievementRef Get(const std::string& name) { return Named(store->GetAllAchievementsData(), name); }
  int Obtained(const std::string& name) { return Get(name)->unlockCondition.valueObtained; }
  void Report(const std::string& category, int value) { store->CheckIfAchievementMet(category, value, ""); }
  // Joins what both callbacks deliver into one text, so a claim that called both, or one of them
  // twice, would not match the expected words.
  std::string Claim(const AchievementRef& record) {
    std::string outcome;
    store->ClaimAchievement(
        record, [&](const AchievementRef&) { outcome += "claimed"; },
        [&](const std::string& reason) { outcome += reason; });
    return outcome;
  }

  std::optional<AchievementsManager> store;
  std::vector<Names> completions;
};

TEST_F(AchievementStoreTest, TheShippedListCountsRealStatisticsAndFitsTheToast) {
  std::set<std::string> statistics;
  // Counts up from 0 until a value has no text, which relies on the enumerators being numbered
  // without gaps.
  for (int i = 0; !ToString(EPlayerStats(i)).empty(); ++i) statistics.insert(ToString(EPlayerStats(i)));
  const auto shipped = Json::LoadAsset<std::vector<AchievementData>>("data/achievements.json");
  ASSERT_FALSE(shipped.empty());
  EXPECT_EQ(store->GetAllAchievementsData().size(), shipped.size()) << "two share a name or a goal";

  for (const AchievementData& record : shipped) {
    SCOPED_TRACE(record.achievementName);
    EXPECT_TRUE(record.locked) << "it would be free when served as a download";
    EXPECT_TRUE(statistics.contains(record.unlockCondition.identifier));
    // FitText gives back a text unchanged only if it fits, here within 33.
    EXPECT_EQ(NotificationDisplayer::FitText(record.item.detail, 33), record.item.detail);
    EXPECT_TRUE(Image::Exists(PictureOf(record)));
    // Looks at the store's own record and not at the one just read from the asset.
    for (const RewardData& reward : Get(record.achievementName)->rewards) EXPECT_TRUE(reward.item);
  }
}

TEST_F(AchievementStoreTest, ProgressOnlyRisesStopsAtTheTargetAndSurvivesARestart) {
  // This report completes nothing, as the single entry in completions shows below, and it must not
  // create the file.
  Report("best_time", 5);
  Frames(1);
  EXPECT_FALSE(dataDir.Has(kFile));

  // One report of 30 passes the targets 1 and 10 together, so both names arrive in a single event.
  Report("games_won", 30);
  EXPECT_EQ(completions, (std::vector<Names>{{"games_won_1", "games_won_10"}}));
  Report("games_won", 31);
  // The lower 12 must not pull the 31 back, and the negative value must leave its goal at 0.
  Report("games_won", 12);
  Report("haat_win", -3);
  EXPECT_EQ(completions.size(), 1u);

  Relaunch();
  // Progress stops at the target: 31 was reported, but this goal keeps 10, while the goal of 50
  // keeps all 31.
  EXPECT_EQ(Obtained("games_won_10"), 10);
  EXPECT_EQ(Obtained("games_won_50"), 31);
  EXPECT_EQ(Obtained("haat_win_10"), 0);
  EXPECT_FALSE(Get("games_won_10")->locked);
  EXPECT_TRUE(Get("games_won_50")->locked);

  // Set before the relaunch, because it is the newly loaded store that has to start over.
  Prefs::SetInt("reset", 1);
  Relaunch();
  EXPECT_TRUE(Get("games_won_10")->locked);
  EXPECT_EQ(Obtained("games_won_50"), 0);
}

TEST_F(AchievementStoreTest, AClaimSucceedsOnce) {
  EXPECT_EQ(Claim(nullptr), "Achievement not found");
  EXPECT_EQ(Claim(Get("games_won_1")), "Achievement is not unlocked yet");
  Report("games_won", 1);
  EXPECT_EQ(Claim(Get("games_won_1")), "claimed");
  EXPECT_EQ(Claim(Get("games_won_1")), "Achievement already claimed");
  Relaunch();
  EXPECT_EQ(Claim(Get("games_won_1")), "Achievement already claimed");
}

TEST_F(AchievementStoreTest, ADownloadedDefinitionKeepsTheProgressAndDoesNotRevert) {
  Report("games_won", 4);
  // Held across the rename below. Claiming through this older reference must also mark the record
  // now found as renamed.
  const AchievementRef onScreen = Get("games_won_1");
  // The first has the goal of games_won_1, one game won, under a new name and so takes that
  // record's place. The second keeps name and goal but brings new detail and rewards.
  store->AddNewAchievementData({Goal("renamed", "games_won", 1), Goal("games_won_10", "games_won", 10)});
  EXPECT_EQ(Claim(onScreen), "claimed");
  EXPECT_EQ(Claim(Get("renamed")), "Achievement already claimed");
  Report("games_won", 5);

  // The first pass checks the store in memory, the second the one read back after a relaunch.
  for (int run = 0; run < 2; ++run, Relaunch()) {
    EXPECT_EQ(Get("games_won_10")->item.detail, "Do games_won_10");
    EXPECT_EQ(Get("games_won_10")->rewards[0].amount, 500);
    EXPECT_TRUE(Get("games_won_10")->rewards[0].item);
    EXPECT_EQ(Obtained("games_won_10"), 5);
    EXPECT_FALSE(Get("games_won_1"));
    EXPECT_TRUE(Get("renamed")->claimed);
  }
}

TEST_F(AchievementStoreTest, OnlyRecordsWithAnIdentifierAFreeNameAndATargetTakePart) {
  auto anonymous = Goal("anonymous", "review", 1);
  anonymous.item.identifier.clear();
  // Each record but new fails in its own way: no identifier, a name already taken, a target of 0,
  // or removal before the report. The value 9 would reach every one of these targets, so only the
  // rules keep the others out of completions.
  store->AddNewAchievementData({anonymous, Goal("games_won_1", "review", 2), Goal("aimless", "review", 0),
                                Goal("new", "review", 3), Goal("gone", "review", 4)});
  store->RemoveAchievementData("gone");
  // Removing an identifier that is not in the list has to pass without effect.
  store->RemoveAchievementData("unknown");
  Report("review", 9);
  EXPECT_EQ(completions, std::vector<Names>{{"new"}});

  Relaunch();
  EXPECT_FALSE(Get("new")->locked);
  EXPECT_FALSE(Get("anonymous") || Get("gone"));
  EXPECT_EQ(Get("games_won_1")->unlockCondition.identifier, "games_won");
}

TEST_F(AchievementStoreTest, ADefinitionThatTakesTheNameOfAnotherIsRefusedAndTheListReadsBackWhole) {
  // The second takes over the first one's goal and renames it after a shipped record.
  store->AddNewAchievementData(
      {Goal("aimless", "games_completed", 0), Goal("games_completed_50", "games_completed", 0)});
  // Counted after the merge, so the comparison is between the list in memory and the same list
  // read back.
  const auto count = store->GetAllAchievementsData().size();
  Relaunch();
  EXPECT_EQ(store->GetAllAchievementsData().size(), count);
  EXPECT_EQ(Get("games_completed_50")->unlockCondition.valueToUnlock, 50);
  EXPECT_TRUE(Get("aimless"));
}

TEST_F(AchievementStoreTest, AnEndlessDownloadIsCutOff) {
  std::vector<AchievementData> flood;
  // Targets from 1 to 600 make every goal distinct, so none is merged with another and only the
  // limit can hold the list down.
  for (int i = 1; i <= 600; ++i) flood.push_back(Goal(std::to_string(i), "review", i));
  store->AddNewAchievementData(flood);
  EXPECT_EQ(store->GetAllAchievementsData().size(), AchievementList::kMaxRecords);
}

TEST_F(AchievementStoreTest, ADamagedFileIsKeptAsideAndTheShippedListUsed) {
  // The engine is stopped before the file is replaced, so the next start is what reads the damaged
  // text.
  Quit();
  // Breaks off in the middle of a key, so the text cannot be parsed as a whole.
  dataDir.Write(kFile, R"({"Items":[{"achievementName":"games_won_1","loc)");
  Relaunch();
  Report("games_won", 1);
  EXPECT_EQ(completions.size(), 1u);
  EXPECT_TRUE(dataDir.Has(std::string(kFile) + ".damaged"));
}

TEST_F(AchievementStoreTest, DamagedSavedRecordsAreNeverTakenForEachOther) {
  Quit();
  // The first two records have a name but no goal, the next two a goal but no name. The fourth
  // also disagrees with itself: its identifier ends in 200 while its target is 100.
  dataDir.Write(
      kFile,
      R"({"Items":[{"achievementName":"trump_break_20","item":{"identifier":"trump_break_20"}},)"
      R"({"achievementName":"coins_won_5000","item":{"identifier":"coins_won_5000"}},)"
      R"({"item":{"identifier":"games_won_10"},"unlockCondition":{"identifier":"games_won",)"
      R"("valueToUnlock":10}},{"item":{"identifier":"games_won_200"},"unlockCondition":)"
      R"({"identifier":"games_won","valueToUnlock":100}},)"
      // Two with one goal, and one with the goal of a shipped record and the name of another.
      R"({"achievementName":"ace_win_250","unlockCondition":{"identifier":"review","valueToUnlock":75}},)"
      R"({"achievementName":"ace_of_spade_75","unlockCondition":{"identifier":"review",)"
      R"("valueToUnlock":75}},{"achievementName":"games_won_50","unlockCondition":)"
      R"({"identifier":"games_won","valueToUnlock":200}}]})");
  Relaunch();
  EXPECT_TRUE(Get("trump_break_20"));
  const auto names = [this] {
    Names all;
    for (const auto& record : store->GetAllAchievementsData()) all.push_back(record->achievementName);
    return all;
  };
  // Exactly one of each: no shipped record may be lost to a damaged one, and none may be listed
  // twice.
  for (const auto* name :
       {"coins_won_5000", "ace_win_250", "ace_of_spade_75", "games_won_50", "games_won_200"})
    EXPECT_EQ(std::ranges::count(names(), name), 1) << name;
  EXPECT_EQ(Named(store->GetAllAchievementsData(), "")->unlockCondition.valueToUnlock, 10);
  // The next start reads the list again, and the same names in the same order show that the repair
  // has settled.
  const Names first = names();
  Relaunch();
  EXPECT_EQ(names(), first);
}

TEST_F(AchievementStoreTest, ProgressOutlivesDamagedPreferencesButNotAReset) {
  store->AddNewAchievementData(Goal("many", "review", 50));
  Report("review", 30);
  Quit();
  // The stream is a temporary and closes at the end of this statement, so the text is on disk
  // before the relaunch.
  std::ofstream(dataDir.Path() + "/preferences.db") << "not a database";
  Relaunch();
  EXPECT_EQ(Obtained("many"), 30);
  // A second start, because the progress must also hold once the damaged preferences have been
  // dealt with.
  Relaunch();
  EXPECT_EQ(Obtained("many"), 30);

  // Only the progress goes: the downloaded record itself must still be in the list, or Obtained
  // would have nothing to read.
  Prefs::SetInt("reset", 1);
  Relaunch();
  EXPECT_EQ(Obtained("many"), 0);
}

}  // namespace
