/*
 * Plays the daily rewards, the streak bar and the spin wheel by tapping nodes by name, then checks
 * coins, stored values and what is shown. Settings, be they public fields or a remote value, are
 * put in place before the step that uses them. The two spin tests share a helper that takes one
 * free spin and one for an ad.
 */
#include "menu/rewards/daily/ContinuousRewardHandler.h"
#include "menu/rewards/daily/DailyRewardItemView.h"
#include "menu/rewards/wheel/SpinManager.h"
#include "support/app/AppTest.h"
#include "support/app/MenuTest.h"

namespace {

class RewardPanelsTest : public MenuTest<AppTest> {
 protected:
  static Node& Find(std::string_view name) { return *Engine::Get().SceneRoot().Find(name); }
  void SpinForFreeAndForAnAd() {
    for (const char* button : {"BtnSpinWheel", "FreeSpinButton", "CollectButton", "SpinWithAdsButton"})
      Tap(button);
    // The ad is closed only after it has given its reward, and the second spin's prize is
    // collected after that.
    WaitForText("Reward earned");
    Tap("CloseButton");
    Tap("CollectButton");
    Wait(3);
  }
};

TEST_F(RewardPanelsTest, DailyCoinsGrowWithTheLevelAndTheClaimClearsTheDot) {
  SetLevel(3, 3);
  OpenMenu();
  EXPECT_TRUE(Find("BtnDailyRewards").Find("Dot")->IsActive());
  for (const char* button : {"BtnDailyRewards", "Day_1", "CollectButton"}) Tap(button);
  Wait(3);
  EXPECT_EQ(Coins(), kCoins + 345);  // 200 times the root of 3, cut to a multiple of 5.
  EXPECT_FALSE(Find("BtnDailyRewards").Find("Dot")->IsActive());
  // Only the date is compared, since the time of day depends on how long the taps and waits took.
  EXPECT_EQ(PrefString("ttDate").substr(0, 10), "2027-03-01");
}

TEST_F(RewardPanelsTest, ADayCanShowItsDate) {
  using namespace std::chrono;
  OpenMenu();
  Tap("BtnDailyRewards");
  // Day 1 falls on the date passed in, so day 3 is two days later: 18 + 2 = 20 December.
  Find("Day_3").Get<DailyRewardItemView>()->SetData({.day = 3}, {}, local_days(2026y / December / 18));
  WaitForText("20 Dec");
}

TEST_F(RewardPanelsTest, TheStreakBarCanRestWhileAMilestoneOpens) {
  OpenMenu();
  Tap("BtnDailyRewards");
  Wait(1);
  auto& bar = *Find("StreakBar").Get<ContinuousRewardHandler>();
  bar.PauseOnRewardUnlock = true;
  bar.PointIncreaseSpeed = 0.1f;
  bar.SetTheProgressValue(4);
  const auto reached = [](int value) {
    return ValueRewardData{value, CollectStatus::canCollect, {{500, "coin"}}};
  };
  // The milestone at 10 lies beyond the 7 given here and gets no node, while those at 1 and 4 do.
  bar.SetData({reached(1), reached(4), reached(10)}, 7, 4, false);
  EXPECT_FALSE(Has("Streak_10"));
  Wait(0.4);
  EXPECT_TRUE(Find("Streak_1").Find("Ready")->IsActive());
  EXPECT_FALSE(Find("Streak_4").Find("Ready")->IsActive());
  // This makes 1.4 seconds in all, by which the bar has gone on from milestone 1 to milestone 4.
  Wait(1);
  EXPECT_TRUE(Find("Streak_4").Find("Ready")->IsActive());

  auto& item = *Find("Streak_4").GetInChildren<ItemImageValue>();
  item.Fade(0.5f, 0.2f);
  Wait(0.5);
  EXPECT_FLOAT_EQ(item.GetNode().Alpha(), 0.5f);
}

TEST_F(RewardPanelsTest, ATestStreakBarShowsItsOwnMilestones) {
  OpenMenu();
  auto& bar = *Find("StreakBar").Get<ContinuousRewardHandler>();
  bar.Test = true;
  bar.RewardsForProgress = {{.value = 9}};
  // The daily panel is not opened here, so the bar is moved out to the scene's root, after its own
  // list is set.
  bar.GetNode().SetParent(Engine::Get().SceneRoot());
  WaitFor("Streak_9");
}

TEST_F(RewardPanelsTest, ACappedAdSpinWaitsForItsCountdown) {
  OpenMenu();
  Find("PanelSpinWheel").Get<SpinManager>()->NoAdCappingForRewardSpin = false;
  SpinForFreeAndForAnAd();
  EXPECT_TRUE(Has("SpinWithAdsButton"));
  EXPECT_FALSE(CanTap("SpinWithAdsButton"));
}

TEST_F(RewardPanelsTest, TheDailyAdLimitEndsTheAdSpins) {
  // Set before the menu opens; the one ad that the helper watches then uses up the whole limit.
  remote["rewarded_ads_limit_per_day"] = "1";
  OpenMenu();
  SpinForFreeAndForAnAd();
  EXPECT_EQ(PrefInt(SpinManager::KEY_ADS_SPIN_LIMIT), 4);
  EXPECT_FALSE(Has("SpinWithAdsButton"));
}

}  // namespace
