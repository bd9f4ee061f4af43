/*
 * Walks through the menu's free rewards with an offer that the test serves, and checks what is
 * paid, how far the chain has moved and when the offer renews. The free reward has a button of its
 * own, and the chain behind it is claimed one slot at a time. Progress lies in two preferences
 * that survive RestartAt, which moves the clock between runs to let a countdown or a midnight
 * pass.
 */
#include "flows/MenuRewardTest.h"

namespace {

// The first counts claims from the chain and leaves out the free reward: that one and two claims
// make 2. The second is 1 while the free reward waits and 0 once it is taken.
constexpr auto kUsed = "key_ad_btns_used", kUnlocked = "key_free_reward_unlocked";

class FreeRewardsFlowTest : public MenuRewardTest {
 protected:
  // 300 coins free, then a chain of 400 coins without an ad, 7 gems for one, and 500 coins.
  void StartWithOffer(const std::string& reset) {
    // The caller's text is spliced in as JSON members, so it comes without braces and without a
    // comma at its end.
    Serve(R"("free_rewards_v2": {)" + reset + R"(, "freeRewards": [{"is_coin": true, "reward_value": 300},
        {"is_coin": true, "reward_value": 400, "ad_free": true}, {"reward_value": 7},
        {"is_coin": true, "reward_value": 500}]})",
          "[4]");
    StartInMenu();
  }
  // For rewards without an ad; the others need WatchAd between the tap and the collecting.
  void Take(std::string_view button) {
    Tap(button);
    Collect();
  }
  void Open() {
    Tap("FreeRewardOpenButton");
    Wait(1);
  }
  bool IsFresh() { return CanTap("BtnFreeReward") && PrefInt(kUsed) == 0 && PrefInt(kUnlocked) == 1; }
};

TEST_F(FreeRewardsFlowTest, TheChainPaysInTurnAndTheCountdownBringsItBack) {
  StartWithOffer(R"("freeRewardsResetInterval": 3600)");
  const int gems = PrefInt("gem");
  Take("BtnFreeReward");
  Take("ClaimButton");
  Tap("ClaimButton");
  WatchAd();
  Collect();
  // 300 from the free reward and 400 from the first slot; the second slot pays in gems.
  EXPECT_EQ(Coins(), kCoins + 700);
  EXPECT_EQ(PrefInt("gem"), gems + 7);

  RestartAt("2027-03-01T10:59:55");
  EXPECT_FALSE(Has("BtnFreeReward")) << "Only the free reward opens the panel by itself.";
  Open();
  EXPECT_FALSE(CanTap("BtnFreeReward"));
  EXPECT_EQ(PrefInt(kUsed), 2);
  // The hour runs out while the panel is open, and the offer must renew there without being
  // reopened.
  Wait(30);
  EXPECT_TRUE(IsFresh());
  EXPECT_FALSE(Has("TxtTimerLong"));

  Take("BtnFreeReward");
  // This time the hour passes while the app is closed.
  RestartAt("2027-03-01T12:05:00");
  Open();
  EXPECT_TRUE(IsFresh());
}

TEST_F(FreeRewardsFlowTest, ReopeningDoesNotRenewAFirstSlotThatNeedsNoAd) {
  StartWithOffer(R"("freeRewardsResetInterval": 3600)");
  Take("ClaimButton");
  Tap("CloseButton");
  Open();
  EXPECT_EQ(PrefInt(kUsed), 1);
}

TEST_F(FreeRewardsFlowTest, MidnightRenewsTheOfferOnceWhetherThePanelIsOpenOrNot) {
  // Midnight takes precedence over the interval: five seconds are long over at 23:59:40, yet the
  // reward is still locked.
  StartWithOffer(R"("resetRewardsOnMidnight": true, "freeRewardsResetInterval": 5)");
  Take("BtnFreeReward");
  Take("ClaimButton");

  RestartAt("2027-03-01T23:59:40");
  Open();
  EXPECT_FALSE(CanTap("BtnFreeReward"));
  // Between 10 and 19 seconds are left, as opening the panel has used up a little of the last 20.
  EXPECT_TRUE(Text("TxtTimerLong").starts_with("00:1"));
  Wait(20);
  EXPECT_TRUE(IsFresh());
  Take("BtnFreeReward");

  // This day's renewal came at midnight and was used, so the next one is due on the third.
  RestartAt("2027-03-02T08:00:00");
  Open();
  EXPECT_FALSE(CanTap("BtnFreeReward"));

  RestartAt("2027-03-03T08:00:00");
  Open();
  EXPECT_TRUE(IsFresh());
}

TEST_F(FreeRewardsFlowTest, OnlyItsOwnWatchedAdResetsTheOfferOrMovesTheChain) {
  StartWithOffer(R"("freeRewardsResetInterval": 3600)");
  Take("BtnFreeReward");
  Take("ClaimButton");
  // Without a connection neither ad button may pay, move the chain or reset the offer.
  TapOffline("ClaimButton");
  TapOffline("BtnResetWithAd");
  EXPECT_FALSE(Has("CollectButton"));
  EXPECT_EQ(PrefInt(kUsed), 1);

  Tap("ClaimButton");
  WatchAd();
  Collect();
  EXPECT_EQ(PrefInt(kUsed), 2);
  EXPECT_EQ(PrefInt(kUnlocked), 0);

  Tap("BtnResetWithAd");
  WatchAd();
  Wait(2);
  EXPECT_TRUE(IsFresh());
  // The reset brings the offer back but pays nothing itself.
  EXPECT_EQ(Coins(), kCoins + 700);
}

TEST_F(FreeRewardsFlowTest, AbsurdRecordsLeaveThePanelUsable) {
  std::string many = "{}";
  // Two such rewards already exceed an int when added up.
  for (int i = 0; i < 5000; ++i) many += R"(,{"is_coin": true, "reward_value": 2147483647})";
  const struct {
    std::string record;
    bool offers;
  } cases[] = {
      {R"({"freeRewards": []})", false},
      {R"({"freeRewardsResetInterval": 0, "freeRewards": [{}]})", true},
      {R"({"freeRewardsResetInterval": -1, "minCoinReward": -9, "maxCoinReward": -99,
           "freeRewards": [{"is_coin": true, "reward_value": -5}, {}]})",
       true},
      {R"({"freeRewardsResetInterval": 2147483647, "freeRewards": [)" + many + "]}", true},
  };
  for (const auto& [record, offers] : cases) {
    SCOPED_TRACE(record.substr(0, 60));
    // A count far beyond the end of any of these chains.
    WithData([] { ::Prefs::SetInt(kUsed, 2147483647); });
    Serve(R"("free_rewards_v2": )" + record);
    StartInMenu();
    Open();
    EXPECT_EQ(CanTap("BtnFreeReward"), offers);
    if (offers) Tap("BtnFreeReward");
    Wait(3);
    if (Has("CollectButton")) Collect();
    Tap("CloseButton");
    Wait(1);
    EXPECT_TRUE(CanTap("FreeRewardOpenButton"));
    // A reward of -5 must not take coins away, and an empty one adds none.
    EXPECT_EQ(Coins(), kCoins);
    Quit();
  }
}

}  // namespace
