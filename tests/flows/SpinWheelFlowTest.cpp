/*
 * Spins the prize wheel for free and for ads, and checks the coins, the counters and the waiting
 * times across restarts at chosen clock times. Serve sets the wheel's pieces and has to come
 * before the start that is to use them; the served "[2]" makes the wheel open by itself in the
 * menu.
 */
#include "flows/MenuRewardTest.h"

namespace {

constexpr auto kAdSpins = "spin_wheel_ad_watch_count", kLastFreeSpin = "spin_wheel_spin_free_date";
// The first piece has no chance, so each spin pays 300 and the coins tell how many were paid.
constexpr auto kAlways300 = R"("spin_wheel_with_ads_limit": 2,
    "spin_wheel_data": [{"CurrencyType": 1, "chance": 0, "amount": 5}, {"chance": 1, "amount": 300}])";

using SpinWheelFlowTest = MenuRewardTest;

TEST_F(SpinWheelFlowTest, FreeSpinsAdSpinsAndTheirLimitsSurviveRestarts) {
  Serve(kAlways300, "[2]");
  StartInMenu();
  Tap("FreeSpinButton");
  // The back key during a spin must not close the wheel or bring up its close button.
  Back();
  EXPECT_FALSE(Has("CloseButton"));
  WaitForText("Free Spin 02:00:00");
  Collect();
  EXPECT_EQ(Coins(), kCoins + 300);
  EXPECT_EQ(Text("AdCounter"), "2");

  Tap("SpinWithAdsButton");
  WatchAd();
  Collect();
  EXPECT_EQ(Coins(), kCoins + 600);

  RestartAt("2027-03-01T11:00:00");
  EXPECT_FALSE(Has("SpinWithAdsButton")) << "Only a free spin opens the panel by itself.";
  Tap("BtnSpinWheel");
  Wait(1);
  EXPECT_FALSE(Has("FreeSpinButton"));
  EXPECT_EQ(Text("AdCounter"), "1");
  Tap("SpinWithAdsButton");
  WatchAd();
  Collect();
  EXPECT_EQ(Coins(), kCoins + 900);
  EXPECT_FALSE(Has("SpinWithAdsButton"));

  // Ten seconds before the two hours are over: the button is missing at first, and the tap
  // succeeds once it has come. That free spin also refills the ad spins to 2.
  RestartAt("2027-03-01T11:59:50");
  Tap("BtnSpinWheel");
  Wait(1);
  EXPECT_FALSE(Has("FreeSpinButton") || Has("SpinWithAdsButton"));
  Tap("FreeSpinButton");
  Collect();
  EXPECT_EQ(Text("AdCounter"), "2");
}

TEST_F(SpinWheelFlowTest, AKillInMidSpinKeepsTheFreeSpinAndANewDayBringsTheNext) {
  Serve(kAlways300, "[2]");
  StartInMenu();
  Tap("FreeSpinButton");
  Wait(1);
  RestartAt("2027-03-01T23:30:00");
  Tap("FreeSpinButton");
  Collect();
  EXPECT_EQ(Coins(), kCoins + 300);
  // Only 31 minutes after the last free spin, so it is the new date, and not the two hours, that
  // brings this one.
  RestartAt("2027-03-02T00:01:00");
  EXPECT_TRUE(CanTap("FreeSpinButton"));
}

TEST_F(SpinWheelFlowTest, AFailedAdPaysAndSpendsNothing) {
  Serve(kAlways300, "[2]");
  StartInMenu();
  Tap("FreeSpinButton");
  Collect();
  TapOffline("SpinWithAdsButton");
  Wait(10);
  EXPECT_FALSE(Has("CollectButton"));
  EXPECT_EQ(Text("AdCounter"), "2");
  EXPECT_TRUE(CanTap("SpinWithAdsButton") && CanTap("CloseButton"));
  EXPECT_EQ(Coins(), kCoins + 300);
}

TEST_F(SpinWheelFlowTest, WithoutPiecesNoSpinIsOfferedOrSpent) {
  // No pieces, two texts that are not a list, and an amount far beyond int.
  for (const std::string data : {"[]", R"("")", R"("[{")", R"([{"amount": 1e99}])"}) {
    SCOPED_TRACE(data);
    Serve(R"("spin_wheel_data": )" + data);
    StartInMenu();
    Tap("BtnSpinWheel");
    WaitForText("no prizes");
    EXPECT_FALSE(Has("FreeSpinButton") || Has("SpinWithAdsButton"));
    Tap("CloseButton");
    EXPECT_EQ(PrefString(kLastFreeSpin), "");
    EXPECT_EQ(PrefInt(kAdSpins), 5);
    Quit();
  }
}

TEST_F(SpinWheelFlowTest, AHugeWheelOfAbsurdPiecesStillPays) {
  std::string pieces;
  // These pieces have negative chances, so the last one, with a chance near the largest float, is
  // the one that must win.
  for (int i = 0; i < 3000; ++i) pieces += R"({"CurrencyType": -7, "chance": -5, "amount": -2147483648},)";
  Serve(R"("spin_wheel_data": [)" + pieces + R"({"CurrencyType": 9, "chance": 3e38, "amount": 70}])", "[2]");
  StartInMenu();
  Shot(dataDir.PathOf("wheel.png"));
  Tap("FreeSpinButton");
  Collect();
  EXPECT_EQ(Coins(), kCoins + 70);
}

}  // namespace
