/*
 * Checks the panel that asks for the entry fee before a game: when it appears, when the gems are
 * taken and from when on a saved game exists. Enter brings the app to that point with a given
 * stake, price and balance, and each test then leaves the panel in its own way. The stake and the
 * price are static values that outlive the scene change.
 */
#include <climits>

#include "ads/AdsController.h"
#include "core/scenes/TavrinUtil.h"
#include "core/state/TavrinConstants.h"
#include "game/rules/ResumePoint.h"
#include "game/seats/BotsList.h"
#include "player/currency/Currency.h"
#include "support/app/AppTest.h"
#include "support/app/TableTest.h"

namespace {

using namespace TavrinConstants::SceneNames;

class EntryPanelTest : public TableTest<AppTest> {
 protected:
  void Enter(int stake, int gemsPerGame, int gems) {
    Start();
    SetOnline(online);
    WaitForScene(MAIN_SCENE);
    Currency::SetCurrencyValue(ECurrency::gem, gems);
    // Set before the scene loads, since the panel is built from them.
    TavrinConstants::CoinsPerPoint = stake;
    TavrinConstants::GemsPerGame = gemsPerGame;
    TavrinUtil::LoadGameScene(GameActionsEnum::game_start);
    WaitForScene(GAME_SCENE);
    Wait(1);
  }
  static int Gems() { return Currency::GetCurrencyValue(ECurrency::gem); }

  // Enter reads this, so a test has to change it first.
  bool online = true;
};

TEST_F(EntryPanelTest, AFreeTableHasNone) {
  // The stake of 0 alone makes the table free, even with a price of 2 gems.
  Enter(0, 2, 5);
  EXPECT_FALSE(Has("BtnStart"));
  EXPECT_EQ(Gems(), 5);
}

TEST_F(EntryPanelTest, TheGameIsSavedOnlyOnceItsGemsArePaid) {
  Enter(300, 2, 5);
  EXPECT_EQ(Text("TxtWinAmt") + " " + Text("TxtDoubleWinAmt"), "600 1200");
  // Time enough for a game that had begun behind the panel to save itself.
  Wait(10);
  EXPECT_FALSE(SavedGame());
  Tap("BtnStart");
  EXPECT_EQ(Gems(), 3);
  EXPECT_TRUE(SavedGame());
}

TEST_F(EntryPanelTest, TheGemsAreChargedOnceAfterTheInterstitial) {
  Enter(300, 2, 5);
  auto& ads = *AdsController::GetInstance();
  AdRules rules = ads.GetAdRule();
  // Without an interval or a minimum session, and with the clock an hour on, no rule holds the ad
  // back.
  rules.adPlacements.int_ad_rule_game_start = {.interval = 0, .min_session_duration = 0};
  ads.SetAdRule(rules);
  ShiftClock(3600);
  ads.LoadInterstitialAdsIfNotLoaded();
  Wait(5);

  Tap("BtnStart");
  WaitFor("CloseButton");
  EXPECT_EQ(Gems(), 5);
  Tap("CloseButton");
  Wait(1);
  // Reports the closing a second time: the gems must stay at 5 - 2 = 3 and not fall to 1.
  AdsController::OnInterstitialAdClosed.Raise(true);
  EXPECT_FALSE(Has("BtnStart"));
  EXPECT_EQ(Gems(), 3);
}

TEST_F(EntryPanelTest, GoingBackCostsNothingAndLeavesNoSavedGame) {
  Enter(300, 2, 5);
  Wait(10);
  // Noted while the button is still there, so that the second tap can land on its place after the
  // way back has been chosen.
  const Vec2 start = State().Find("BtnStart")->pixel;
  Tap("BtnBack");
  TapAt(start);
  WaitForScene(MAIN_SCENE);
  EXPECT_FALSE(SavedGame());
  EXPECT_EQ(Gems(), 5);
  EXPECT_EQ(Coins(), kCoins);
}

TEST_F(EntryPanelTest, AWatchedAdPaysTheEntry) {
  Enter(300, 2, 1);
  EXPECT_FALSE(CanTap("BtnStart"));
  Wait(5);
  Tap("BtnStartWithAd");
  Tap("CloseButton");
  Wait(1);
  EXPECT_FALSE(Has("BtnStart"));
  // The ad pays the whole price, so the one gem is not taken in part.
  EXPECT_EQ(Gems(), 1);
}

TEST_F(EntryPanelTest, WithoutGemsOrAdsThePlayerReturnsToTheMenu) {
  online = false;
  Enter(300, 2, 1);
  Tap("BtnStartWithAd");
  WaitForText("Ads Not Available");
  Tap("CloseButton");
  WaitForScene(MAIN_SCENE);
  EXPECT_FALSE(SavedGame());
}

// Whatever chose the stake, the game begins with one that its resume takes.
class BegunStakeTest : public EntryPanelTest, public testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(BegunStakeTest, IsOneThatTheResumeTakes) {
  const auto [chosen, played] = GetParam();
  Enter(chosen, 0, 0);
  // A stake of -5 is played as 0, and a free table has no panel to tap.
  if (Has("BtnStart")) Tap("BtnStart");
  WaitUntil([&](const Screen&) { return SavedGame().has_value(); });
  EXPECT_EQ(TavrinConstants::CoinsPerPoint, played);
  EXPECT_EQ(SavedGame()->EntryFee, played);
  // The check that a resume makes must find nothing wrong with the game just saved, given the
  // number of bots that exist.
  EXPECT_EQ(FindImpossibility(*SavedGame(), std::ssize(BotsList::BotProfileList)), std::nullopt);
}

// Too low becomes 0, too high becomes the maximum, and the maximum itself stays as it is.
INSTANTIATE_TEST_SUITE_P(, BegunStakeTest,
                         testing::Values(std::pair{-5, 0}, std::pair{300'000'000, TavrinConstants::kMaxStake},
                                         std::pair{INT_MAX, TavrinConstants::kMaxStake},
                                         std::pair{TavrinConstants::kMaxStake, TavrinConstants::kMaxStake}));

}  // namespace
