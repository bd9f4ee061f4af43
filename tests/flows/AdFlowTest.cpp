#include "support/LoopbackServer.h"
#include "support/app/FlowTest.h"
#include "support/app/TableTest.h"

namespace {

class AdFlowTest : public TableTest<FlowTest> {
 protected:
  // The menu may greet the player with a pop-up of its own.
  void OpenFreeCoinsOffer() {
    Start();
    WaitForScene("Main_Menu_template");
    Wait(5);
    if (!CanTap("CoinBalance")) Tap("CloseButton");
    Tap("CoinBalance");
  }
};

TEST_F(AdFlowTest, TheCoinCounterOffersAnAdThatPaysOnce) {
  OpenFreeCoinsOffer();
  Tap("RewardVideoButton");
  WaitForText("Reward earned");
  EXPECT_EQ(Coins(), kCoins);
  Tap("CloseButton");
  Wait(15);
  EXPECT_EQ(Coins(), kCoins + 200);
  EXPECT_EQ(PrefInt("key_reward_ad_view_count"), 1);
  EXPECT_FALSE(Has("RewardVideoButton"));
  EXPECT_TRUE(CanTap("CoinBalance"));
}

TEST_F(AdFlowTest, OfflineTheOfferPaysNothingAndItsNoticeCloses) {
  OpenFreeCoinsOffer();
  SetOnline(false);
  Tap("RewardVideoButton");
  WaitForText("No internet");
  Tap("CloseButton");
  Wait(15);
  EXPECT_FALSE(ShowsText("No internet"));
  EXPECT_TRUE(CanTap("RewardVideoButton"));
  EXPECT_EQ(Coins(), kCoins);
}

TEST_F(AdFlowTest, TheRectangleBannerComesBetweenRoundsAndGoesWithItsPanel) {
  Resume({.round = 2});
  PlayUntilControl("NextRound");
  Tap("NextRound");
  WaitFor("RectangleAd");
  Tap("CloseButton");
  PlayUntilControl("HandOkBtn");
  EXPECT_FALSE(Has("RectangleAd"));
}

TEST_F(AdFlowTest, ARemoteRuleBringsAnInterstitialIntoTheWayHome) {
  LoopbackServer server;
  server.Serve("/values", R"({"int_ad_rule_for_game_discard_v1": {"min_session_duration": 0}})");
  settings = R"({"remoteConfigUrl": ")" + server.Url("/values") + "\"}";
  Resume({.stake = 0});
  Wait(5);
  Back();
  Tap("ExitConfirmButton");
  WaitFor("InterstitialAd");
  Wait(10);
  EXPECT_EQ(Scene(), "Scene_Transition_template");
  Tap("CloseButton");
  WaitForScene("Main_Menu_template");
}

}  // namespace
