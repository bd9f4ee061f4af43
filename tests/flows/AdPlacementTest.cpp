// Every place where an ad can come, played with the shipped settings and remote values.
#include "game/bidding/RedealOffer.h"
#include "game/history/ThrownCardDetailsDisplayPanel.h"
#include "support/app/FlowTest.h"
#include "support/app/TableTest.h"

namespace {

class AdPlacementTest : public TableTest<FlowTest> {
 protected:
  using Wallet = std::pair<int, int>;

  AdPlacementTest() {
    WithData([] { TavrinConstants::SetLevelUpRewardsCompensated(true); });
  }

  void Preset(const char* key, int value) {
    WithData([=] { ::Prefs::SetInt(key, value); });
  }
  // Played enough for every interstitial.
  void MakeVeteran() {
    Preset("session_count", 5);
    WithData([] {
      Files::Write("Key_player_info_save.txt", R"({"stats":[{"mode":"classic","games_started":9}]})");
    });
  }
  void ReachTheMenu() {
    WaitForScene("Main_Menu_template");
    for (Wait(5); !CanTap("CoinBalance"); Wait(1)) Tap("CloseButton");
  }
  void StartInMenu() {
    Start();
    ReachTheMenu();
  }
  void ChooseTable(std::string_view tile, std::string_view leadsTo) {
    for (int tries = 0; tries < 2 && !Has(leadsTo) && Scene() == "Main_Menu_template"; ++tries, Wait(2))
      Tap(tile);
  }
  Wallet Balances() { return {Coins(), PrefInt("gem")}; }
  void Collect() {
    Tap("CollectButton");
    Wait(4);
  }

  // Offline and skipped, the button's ad leaves everything as it was. Then it is watched.
  void FailTwiceThenWatch(std::string_view button) {
    const Wallet before = Balances();
    SetOnline(false);
    Tap(button);
    WaitForText("No internet");
    Tap("CloseButton");
    SetOnline(true);
    Tap(button);
    Tap("SkipButton");
    Wait(3);
    EXPECT_EQ(PrefInt("key_reward_ad_view_count"), 0);
    Tap(button);
    WaitForText("Reward earned");
    EXPECT_EQ(Balances(), before);
    Tap("CloseButton");
    Wait(4);
  }
  void SitThroughInterstitial() {
    WaitFor("InterstitialAd");
    Wait(8);
    Tap("CloseButton");
  }
};

TEST_F(AdPlacementTest, FreeCoins) {
  StartInMenu();
  Tap("CoinBalance");
  FailTwiceThenWatch("RewardVideoButton");
  EXPECT_EQ(Balances(), Wallet(kCoins + 200, 0));
  EXPECT_FALSE(Has("RewardVideoButton"));
}

TEST_F(AdPlacementTest, FreeGemsAndThenTooFewCoinsForATable) {
  Preset("coin", 10);
  StartInMenu();
  Tap("GemBalance");
  FailTwiceThenWatch("RewardVideoButton");
  EXPECT_EQ(Balances(), Wallet(10, 10));

  Quit();
  Preset("key_reward_ad_view_count", 0);
  StartInMenu();
  ChooseTable("Table_1", "RewardVideoButton");
  WaitForText("Low Currency");
  FailTwiceThenWatch("RewardVideoButton");
  EXPECT_EQ(Balances(), Wallet(210, 10));
}

TEST_F(AdPlacementTest, DailyRewardMultiplier) {
  StartInMenu();
  Tap("BtnDailyRewards");
  Tap("Day_1");
  FailTwiceThenWatch("BtnRewardMultiplierWithAd");
  Collect();
  EXPECT_EQ(Balances(), Wallet(kCoins + 400, 0));
}

TEST_F(AdPlacementTest, DailyRewardCatchUp) {
  StartInMenu();
  Quit();
  clock = "2027-03-02T10:00:00";
  StartInMenu();
  Tap("BtnDailyRewards");
  Tap("Day_1");
  FailTwiceThenWatch("RewardVideoButton");
  Collect();
  EXPECT_EQ(Balances(), Wallet(kCoins + 200, 0));
}

TEST_F(AdPlacementTest, Wheel) {
  StartInMenu();
  Tap("BtnSpinWheel");
  Tap("FreeSpinButton");
  Collect();
  const Wallet before = Balances();
  FailTwiceThenWatch("SpinWithAdsButton");
  Collect();
  EXPECT_GT(Balances(), before);
  EXPECT_EQ(Text("AdCounter"), "4");
}

TEST_F(AdPlacementTest, FreeRewardChain) {
  StartInMenu();
  Tap("FreeRewardOpenButton");
  FailTwiceThenWatch("ClaimButton");
  EXPECT_FALSE(Has("BtnRewardMultiplierWithAd"));
  Collect();
  EXPECT_EQ(Balances(), Wallet(kCoins + 300, 0));
}

TEST_F(AdPlacementTest, FreeRewardReset) {
  StartInMenu();
  Tap("FreeRewardOpenButton");
  Tap("BtnFreeReward");
  Collect();
  FailTwiceThenWatch("BtnResetWithAd");
  EXPECT_TRUE(CanTap("BtnFreeReward"));
}

TEST_F(AdPlacementTest, RedealRefill) {
  Preset(RedealOffer::KEY_REDISTRIBUTION_REMAIN_COUNT, 0);
  Resume({.bids = {0, 1, 1, 1}});
  FailTwiceThenWatch("RedistributionButton");
  WaitForText("Change 2/3");
  EXPECT_EQ(Balances(), Wallet(kCoins, 0));
}

TEST_F(AdPlacementTest, CardHistory) {
  Preset(ThrownCardDetailsDisplayPanel::KEY_REMAINING_HISTORY_VIEW_COUNT, 0);
  Resume({.bids = {3, 1, 1, 1}, .cardsPlayed = 3});
  Tap("AdButtonToUnlockHistoryPanel");
  FailTwiceThenWatch("RewardVideoButton");
  WaitForText("View Cards (5/5)");
  EXPECT_EQ(Balances(), Wallet(kCoins, 0));
}

TEST_F(AdPlacementTest, EntryFee) {
  WithData([] {
    Files::Write("Key_player_info_save.txt", R"({"stats":[{"mode":"classic","xp":25000}]})");
    ::Prefs::SetInt(TavrinConstants::KEY_LAST_LEVEL, 12);
  });
  StartInMenu();
  ChooseTable("Table_4", "BtnStart");
  EXPECT_FALSE(CanTap("BtnStart"));
  FailTwiceThenWatch("BtnStartWithAd");
  WaitFor("BidButton_1");
  EXPECT_EQ(Balances(), Wallet(kCoins, 0));
}

TEST_F(AdPlacementTest, EntryPanelInterstitialAndThenNoneOnLeaving) {
  MakeVeteran();
  StartInMenu();
  ShiftClock(600);
  ChooseTable("Table_1", "BtnStart");
  Tap("BtnStart");
  SitThroughInterstitial();
  WaitFor("BidButton_1");
  Back();
  Tap("ExitConfirmButton");
  WaitForScene("Main_Menu_template");
}

TEST_F(AdPlacementTest, InterstitialsAtANewGameOnLeavingAndAtTheEnd) {
  MakeVeteran();
  Resume({.stake = 0});
  Wait(5);
  ShiftClock(300);
  Tap("SettingsButton");
  Tap("NewGameButton");
  SitThroughInterstitial();
  WaitFor("BidButton_1");
  ShiftClock(600);
  Back();
  Tap("ExitConfirmButton");
  SitThroughInterstitial();
  ReachTheMenu();
  EXPECT_EQ(Coins(), kCoins);

  Quit();
  Resume({.round = 5, .stake = 0, .bids = {3, 1, 1, 1}, .cardsPlayed = 47});
  PlayToTheEnd();
  ShiftClock(300);
  Tap("Home");
  SitThroughInterstitial();
  WaitForScene("Main_Menu_template");
}

TEST_F(AdPlacementTest, WithoutANetworkNothingWaitsForAnAd) {
  MakeVeteran();
  Store(WriteSaveState(MakeSavedGame({.round = 2, .stake = 0, .bids = {3, 1, 1, 1}, .cardsPlayed = 47})));
  Start();
  SetOnline(false);
  PlayUntilControl("NextRound");
  Tap("NextRound");
  WaitFor("BidButton_1");
  ShiftClock(600);
  Back();
  Tap("ExitConfirmButton");
  ReachTheMenu();
}

TEST_F(AdPlacementTest, ReturningToTheTableShowsAnAdOnceAndPlayGoesOn) {
  Resume({.bids = {3, 1, 1, 1}, .cardsPlayed = 40});
  Wait(5);
  for (const bool expected : {true, false}) {
    SetFocus(false);
    ShiftClock(20);
    SetFocus(true);
    Wait(10);
    ASSERT_EQ(Has("AppOpenAd"), expected);
    if (expected) Back();
  }
  PlayUntilControl("NextRound");
}

TEST_F(AdPlacementTest, PrivacyButton) {
  StartInMenu();
  Tap("BtnSettings");
  Tap("BtnMoreSetting");
  Tap("BtnAdPrivacy");
  Tap("ConsentAllow");
  EXPECT_EQ(PrefInt("house_ads_consent"), 1);
  SetOnline(false);
  Tap("BtnAdPrivacy");
  WaitForText("Failed to get ad privacy setting");
}

}  // namespace
