#include "game/bidding/RedealOffer.h"
#include "game/conductor/GameState.h"
#include "support/app/AppTest.h"
#include "support/app/TableTest.h"

namespace {

class BidDialogTest : public TableTest<AppTest> {
 protected:
  // The human holds every spade and bids last.
  void OpenDialog() {
    Resume({.bids = {0, 1, 1, 1}});
    WaitFor("BidButton_1");
  }
  void LeaveNoRedeal() {
    WithData([] { Prefs::SetInt(RedealOffer::KEY_REDISTRIBUTION_REMAIN_COUNT, 0); });
  }
  static bool IsHinting() { return Engine::Get().SceneRoot().Find("HintGlowImage")->IsActive(); }
};

TEST_F(BidDialogTest, ABotThinksAndThenSaysItsBidBeforeItFlies) {
  WithData([] { Prefs::SetFloat(Constant::MorvathGameSpeed, 0.7f); });
  Resume({.bids = {0, 1, 1, 0}});
  WaitForText("Thinking...");
  WaitUntil([](const Screen& screen) { return !screen.ShowsText("Thinking..."); });
  EXPECT_EQ(Text("MessageText"), "1");
  EXPECT_FALSE(Has("FlyingBid"));
  WaitFor("FlyingBid");
  EXPECT_FALSE(Has("MessageText"));
}

TEST_F(BidDialogTest, TheHintChoosesABidAndASecondOkChangesNothing) {
  OpenDialog();
  EXPECT_FALSE(Has("HandOkBtn"));
  Tap("HintButton");
  EXPECT_TRUE(IsHinting());
  const Vec2 ok = State().Find("HandOkBtn")->pixel;
  TapAt(ok);
  TapAt(ok);
  WaitForText("0/8");
  EXPECT_EQ(Stat("bet_8_hand"), 1);
  WaitUntil([](const Screen&) { return !CurrentGame().played.empty(); });
}

TEST_F(BidDialogTest, AChosenBidOverrulesTheHint) {
  OpenDialog();
  Tap("HintButton");
  Tap("BidButton_5");
  Tap("BidButton_5");
  EXPECT_FALSE(IsHinting());
  Tap("HandOkBtn");
  WaitForText("0/5");
  EXPECT_EQ(Stat("bet_8_hand"), 0);
}

TEST_F(BidDialogTest, AWatchedAdRefillsTheRedealsAndSpendsOne) {
  LeaveNoRedeal();
  OpenDialog();
  WaitForText("Watch");
  Tap("RedistributionButton");
  Tap("CloseButton");
  WaitForText("Change 2/3");
  EXPECT_NE(CurrentGame().Human().hand, OneSuitEach()[kHumanSeat]);
  EXPECT_EQ(PrefInt(RedealOffer::KEY_REDISTRIBUTION_REMAIN_COUNT), 2);
}

TEST_F(BidDialogTest, ASimulatedAdRefillsWithoutDealingWhenToldSo) {
  LeaveNoRedeal();
  OpenDialog();
  auto& offer = *Engine::Get().Find<RedealOffer>();
  offer.redeals.SkipWatchingAds = offer.redeals.RewardAdWatchSuccessCallback = true;
  offer.AutoRedistributeOnAdSuccess = false;
  Tap("RedistributionButton");
  WaitForText("Change 3/3", 2);
}

TEST_F(BidDialogTest, AFailedAdRefillsNothingAndMayBeTriedAgain) {
  LeaveNoRedeal();
  OpenDialog();
  Tap("RedistributionButton");
  Tap("SkipButton");
  WaitUntil([this](const Screen&) { return CanTap("RedistributionButton"); });
  EXPECT_EQ(Text("RedistributionButton"), "Watch");
  EXPECT_EQ(PrefInt(RedealOffer::KEY_REDISTRIBUTION_REMAIN_COUNT), 0);
}

}  // namespace
