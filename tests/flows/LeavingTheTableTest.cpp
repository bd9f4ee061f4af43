/*
 * Plays the ways out of a table, by the back key and by asking for a new game, and compares what
 * they take: coins, a counted loss and a card history view. The flows resume a sketched saved
 * game, act on its panels and then mostly call ExpectCost, which measures against kCoins and the
 * five views that the fixture stores before the start.
 */
#include "support/app/FlowTest.h"
#include "support/app/TableTest.h"

namespace {

class LeavingTheTableTest : public TableTest<FlowTest> {
 protected:
  static constexpr auto kViewsKey = "thrown_card_history_view_available_count";

  LeavingTheTableTest() {
    WithData([] { Prefs::SetInt(kViewsKey, 5); });
  }

  void Leave() {
    Back();
    Tap("ExitConfirmButton");
    Wait(0.1);
  }
  void AskForNewGame() {
    Tap("SettingsButton");
    Tap("NewGameButton");
  }
  // `coins` is a cost, so a gain is negative: -5 expects kCoins + 5.
  void ExpectCost(int coins, int losses, int views) {
    EXPECT_EQ(Coins(), kCoins - coins);
    EXPECT_EQ(Stat("games_lost"), losses);
    EXPECT_EQ(PrefInt(kViewsKey), 5 - views);
  }
};

TEST_F(LeavingTheTableTest, InMidRoundCostsTheStakeOnce) {
  Resume({.round = 4});
  Back();
  WaitForText("You will lose 300");
  // The pixel is read while the button is there, so that the second tap lands on the same spot
  // whatever the first one did. Charging twice would show as 600 coins and two losses.
  const Vec2 leave = State().Find("ExitConfirmButton")->pixel;
  TapAt(leave);
  TapAt(leave);
  Wait(5);
  ExpectCost(300, 1, 1);
  EXPECT_FALSE(SavedGame());
}

TEST_F(LeavingTheTableTest, WithoutAStakeIsNoLoss) {
  Resume({.stake = 0});
  Leave();
  ExpectCost(0, 0, 1);
}

TEST_F(LeavingTheTableTest, BetweenRoundsIsFree) {
  Resume({.round = 3, .bids = {3, 1, 1, 1}, .cardsPlayed = 52});
  PlayUntilControl("NextRound");
  Leave();
  ExpectCost(-5, 0, 0);
  EXPECT_FALSE(SavedGame());
}

TEST_F(LeavingTheTableTest, TheBackKeyClosesPanelsFirstAndThenLetsThePlayerStay) {
  Resume({.bids = {3, 1, 1, 1}});
  for (const char* opener : {"SettingsButton", "HandViewButton"}) {
    Tap(opener);
    Wait(1);
    Back();
    WaitFor("ExitCancelButton");
    Back();
  }
  // More than one full trick has to be thrown, which a game left paused by either panel would not
  // reach.
  PlayUntil([&](const Screen&) { return SavedGame()->AllthrownCardlist.size() > 4; });
  ExpectCost(0, 0, 0);
}

// In the pause before the result, the round is at its end but not yet scored.
TEST_F(LeavingTheTableTest, TheBackKeyLeavesTheBoardOpenAtTheEndOfARound) {
  Resume({.round = 3, .bids = {3, 1, 1, 1}, .cardsPlayed = 52});
  Tap("HandViewButton");
  Back();
  WaitFor("ExitCancelButton");
  EXPECT_TRUE(Has("Resume"));
  EXPECT_FALSE(SavedGame()->NewRoundStarting);

  Tap("ExitCancelButton");
  PlayUntilControl("NextRound");
  ExpectCost(-5, 0, 0);
}

TEST_F(LeavingTheTableTest, ANewGameCostsTheStakeAndCountsAsStartedOnce) {
  Resume({.round = 3});
  AskForNewGame();
  WaitForText("You will lose 300 coins.");
  Tap("PositiveButton");
  Tap("BtnStart");
  PlayUntilControl("BidButton_1");
  ExpectCost(300, 1, 1);
  EXPECT_EQ(Stat("games_started"), 1);
  EXPECT_EQ(SavedGame()->GameRound, 1);
}

// The last trick plays itself behind the question.
TEST_F(LeavingTheTableTest, AGameThatEndsUnderTheNewGameQuestionCannotBeForfeited) {
  WithData([] {
    Prefs::SetFloat(Constant::MorvathGameSpeed, 0.7f);
    Prefs::SetInt(Constant::Key_AutoPlayMorvath, 1);
  });
  // Of the 7 cards left, 3 complete the twelfth trick and 4 make the last.
  Resume({.round = 5, .bids = {3, 1, 1, 1}, .cardsPlayed = 45});
  AskForNewGame();
  WaitForText("You will lose 300 coins.");
  WaitForText("You Win!");
  EXPECT_FALSE(Has("PositiveButton"));
}

TEST_F(LeavingTheTableTest, ANewGameNeedsTwiceTheStake) {
  // Twice the stake must just exceed the coins: with 1000 coins the stake would be 501, and 1002
  // are needed.
  Resume({.stake = kCoins / 2 + 1});
  AskForNewGame();
  WaitForText("Low Currency");
  ExpectCost(0, 0, 0);
  EXPECT_TRUE(SavedGame());
}

}  // namespace
