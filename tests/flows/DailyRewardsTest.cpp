#include <fmt/core.h>

#include "support/LoopbackServer.h"
#include "support/app/FlowTest.h"
#include "support/app/TableTest.h"

namespace {

class DailyRewardsTest : public TableTest<FlowTest> {
 protected:
  // Lets the menu settle, and closes whatever it has opened by itself.
  void StartOn(int dayOfMonth) {
    clock = fmt::format("2027-03-{:02}T10:00:00", dayOfMonth);
    Start();
    WaitForScene("Main_Menu_template");
    Wait(2);
    while (!CanTap("BtnDailyRewards")) {
      Tap("CloseButton");
      Wait(1);
    }
  }
  void OpenOn(int dayOfMonth) {
    StartOn(dayOfMonth);
    Tap("BtnDailyRewards");
  }
  void Collect() {
    Tap("CollectButton");
    Wait(2.5);
  }
  void WatchAd() {
    WaitForText("Reward earned");
    Tap("CloseButton");
  }
  int Streak() { return PrefInt("daily_reward_streak_day"); }
};

TEST_F(DailyRewardsTest, NineDaysInARowRunThroughTheWeekAndIntoTheNext) {
  constexpr int kRewards[] = {200, 300, 500, 750, 1000, 1500, 2500};
  int coins = kCoins;
  for (int date = 1; date <= 9; ++date) {
    const int day = (date - 1) % 7 + 1;
    OpenOn(date);
    Tap(fmt::format("Day_{}", day));
    Collect();
    coins += kRewards[day - 1];
    if (date == 3) coins += 500;
    Tap("Streak_3");
    Wait(2.5);
    EXPECT_EQ(Streak(), day);
    EXPECT_EQ(Coins(), coins);
    Quit();
  }
}

TEST_F(DailyRewardsTest, ASkippedDayIsCaughtUpOnceByAnAdThatWasWatched) {
  OpenOn(1);
  Tap("Day_1");
  Collect();
  EXPECT_EQ(PrefString("daily_reward_claim_date").substr(0, 16), "03/02/2027 10:00");
  Quit();

  OpenOn(3);
  Tap("Day_2");
  WaitForText("Collect missed reward ?");
  Tap("RewardVideoButton");
  Tap("SkipButton");
  Wait(10);
  EXPECT_EQ(PrefString("daily_reward_collect_status"), "[1,3,2,0,0,0,0]");
  Tap("RewardVideoButton");
  WatchAd();
  Collect();
  EXPECT_EQ(PrefString("daily_reward_collect_status"), "[1,1,2,0,0,0,0]");
  EXPECT_EQ(Streak(), 0);

  for (auto tile : {"Day_1", "Day_2", "Day_4"}) Tap(tile);
  Wait(1);
  EXPECT_FALSE(Has("CollectButton") || Has("RewardVideoButton"));
  EXPECT_EQ(Coins(), kCoins + 200 + 300);
}

TEST_F(DailyRewardsTest, AClaimedDayIsPaidOnceThoughTheAppIsKilledOverThePanelOrInFlight) {
  OpenOn(1);
  Tap("Day_1");
  Tap("BtnRewardMultiplierWithAd");
  WatchAd();
  Wait(0.5);
  Kill();

  OpenOn(1);
  Tap("Day_1");
  Wait(3);
  EXPECT_FALSE(Has("CollectButton"));
  EXPECT_EQ(Coins(), kCoins + 400);
  Quit();

  OpenOn(2);
  Tap("Day_2");
  Tap("CollectButton");
  Wait(1.2);
  EXPECT_LT(Coins(), kCoins + 700);
  Kill();
  StartOn(2);
  EXPECT_EQ(Coins(), kCoins + 700);
}

TEST_F(DailyRewardsTest, TheMenuOpensThePanelWhileTodaysRewardWaits) {
  WithData([] { Prefs::SetInt("UiUpdateCompensated", 1); });
  Start();
  Tap("Day_1");
  Collect();
  Quit();

  WithData([] { Prefs::DeleteKey("last_popup_value"); });
  Start();
  WaitForScene("Main_Menu_template");
  Wait(3);
  EXPECT_FALSE(Has("Day_1"));
}

TEST_F(DailyRewardsTest, EachNewDayOpensWithItsReward) {
  WithData([] { Prefs::SetInt("UiUpdateCompensated", 1); });
  for (int day = 1; day <= 3; ++day) {
    clock = fmt::format("2027-03-{:02}T10:00:00", day);
    Start();
    Tap(fmt::format("Day_{}", day));
    Collect();
    Quit();
  }
}

TEST_F(DailyRewardsTest, AnAbsurdSetAndDamagedProgressLeaveThePanelUsable) {
  std::string days =
      R"({"day": 1, "rewards": [{"amount": 2147483647, "itemIdentifier": "coin"}]}, {"day": -5})";
  for (int day = 3; day < 500; ++day)
    days += fmt::format(R"(, {{"day": {}, "rewards": [{{}}]}})", day * 1000);
  LoopbackServer server;
  server.Serve("/values", R"({"daily_rewards": {"id": "odd", "dailyRewards": [)" + days +
                              R"(], "streakRewards": [{"value": 1}, {"value": 1}, {"value": -1}]}})");
  settings = R"({"remoteConfigUrl": ")" + server.Url("/values") + "\"}";
  StartOn(1);
  Quit();
  WithData([] {
    Prefs::SetString("daily_reward_collect_status", "[99,-1");
    Prefs::SetString("daily_reward_claim_date", "99/99/9999 never");
    Prefs::SetString("starting_date_for_daily_rewards", "once");
  });

  OpenOn(1);
  Tap("Day_1");
  Collect();
  Tap("Streak_1");
  Wait(2.5);
  EXPECT_EQ(Coins(), 2147483647);
  Tap("CloseButton");
  Tap("BtnDailyRewards");
}

TEST_F(DailyRewardsTest, TheTestDateMovesTheCalendar) {
  settings = R"({"testMode": true})";
  OpenOn(1);
  Tap("IncreaseTestDateButton");
  EXPECT_EQ(Text("CurrentTestDateText"), "Today: 2 Mar 2027");
  Tap("Day_2");
  Collect();
  EXPECT_TRUE(ShowsText("Catch up"));
  EXPECT_EQ(Text("RewardClaimingDateText"), "Claim Day: 3 Mar 2027");
  Tap("ResetToCurrentDateButton");
  EXPECT_EQ(PrefString("daily_reward_collect_status"), "[2,0,0,0,0,0,0]");
}

}  // namespace
