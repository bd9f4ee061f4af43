/*
 * Brings games to the end of a round and reads the score board, its badges and the panels around
 * it, as texts on the screen or straight from the engine's objects. EndRound resumes a game whose
 * cards are all played but not yet scored, so that scoring and the reveal run soon after the
 * start. Where the standard history of 4, 3, 2 and 1 points a round does not fit, a test changes
 * TotalScores before storing the record.
 */
#include "engine/draw/Image.h"
#include "engine/time/Time.h"
#include "game/conductor/GameManagerMorvath.h"
#include "game/scoreboard/MorvathHandValueCalculator.h"
#include "game/screen/UIManagerMorvath.h"
#include "game/seats/PlayersManagerMorvath.h"
#include "support/app/AppTest.h"
#include "support/app/TableTest.h"

namespace {

class ScoreBoardTest : public TableTest<AppTest> {
 protected:
  // The human has taken all thirteen tricks.
  void EndRound(int round, int bid, int stake = 300) {
    Resume({.round = round, .stake = stake, .bids = {bid, 1, 2, 3}, .cardsPlayed = kDeckSize});
  }
  // Leaves out the cells that are not shown, so a row that is still hidden gives an empty text.
  // Row 4 holds the sum of the first four rounds, and row 6 the final total.
  std::string Row(int row) {
    std::string texts;
    for (int seat = 0; seat < kSeatCount; ++seat) {
      const std::string name = "Score_" + std::to_string(row) + "_" + std::to_string(seat);
      if (Has(name)) texts += (texts.empty() ? "" : " ") + Text(name);
    }
    return texts;
  }
  // Empty while the badge is hidden, which lets a test wait for the ranks to appear.
  static Sprite Badge(int seat) {
    const Node& badge = *Engine::Get().SceneRoot().Find("Badge_" + std::to_string(seat));
    return badge.IsActive() ? badge.Get<Image>()->GetSprite() : "";
  }
};

TEST_F(ScoreBoardTest, ARoundIsRevealedInOrderAndASecondNextRoundDealsNothing) {
  EndRound(2, 7);
  WaitForText("Round Complete");
  WaitForText("Score Board");
  EXPECT_EQ(Row(0), "4.0 3.0 2.0 1.0");
  EXPECT_EQ(Row(1) + Row(4) + Badge(0), "");
  EXPECT_FALSE(Has("NextRound"));

  WaitFor("NextRound");
  // A bid of 7 with 13 tricks gives 7 + 6 * 0.1 = 7.6; the others took no trick and lose their
  // bids.
  EXPECT_EQ(Row(1), "7.6 -1.0 -2.0 -3.0");
  EXPECT_EQ(Row(4), "11.6 2.0 0.0 -2.0");
  EXPECT_EQ(Badge(0) + " " + Badge(3), "badges/rank_1 badges/rank_4");
  const Vec2 next = State().Find("NextRound")->pixel;
  TapAt(next);
  TapAt(next);
  Tap("CloseButton");  // Of the banner between rounds.
  PlayUntilControl("BidButton_1");
  // A second deal from the second tap would have gone past round 3.
  EXPECT_EQ(CurrentGame().round, 3);
}

TEST_F(ScoreBoardTest, ASeatFadesSlowlyWhileItsScoreFliesAndIsHiddenWhenItLands) {
  EndRound(2, 7);
  Node& root = Engine::Get().SceneRoot();
  // Goes frame by frame, for at most 10 s, because the times below are measured from the first
  // frame of the flight.
  for (int frame = 0; frame < 600 && !root.Find("FlyingScore"); ++frame) Wait(1 / 60.);
  ASSERT_TRUE(root.Find("FlyingScore"));
  const Node& seat = PlayerAt(kHumanSeat).GetNode();
  Wait(0.15);
  EXPECT_GT(seat.Alpha(), 0.6f);
  Wait(0.2);
  EXPECT_FALSE(seat.IsActiveSelf());
}

TEST_F(ScoreBoardTest, ADoubleWinLeadsToTheFinalBoardAndHome) {
  EndRound(5, 7);
  WaitForText("Double wins !!!");
  Tap("ResultButton");
  WaitUntil([](const Screen&) { return !Badge(0).empty(); });
  EXPECT_EQ(Row(4), "16.0 12.0 8.0 4.0");
  // Four rounds of 4 points and 7.6 make 23.6; for seat 1 it is 12 - 1 = 11.
  EXPECT_EQ(Row(6), "23.6 11.0 6.0 1.0");
  for (auto change : {"1.2K", "-200", "-400", "-600"}) EXPECT_TRUE(ShowsText(change)) << change;
  EXPECT_FALSE(Has("NextRound"));
  Tap("Home");
  WaitForScene(TavrinConstants::SceneNames::MAIN_SCENE);
  EXPECT_EQ(Coins(), kCoins + 1200);
}

TEST_F(ScoreBoardTest, ALossGetsAToastAndNoCelebration) {
  SaveStateMorvath game = MakeSavedGame({.round = 5, .bids = {1, 1, 1, 1}, .cardsPlayed = kDeckSize});
  // The human's scores of rounds 1 and 2. With 4 + 4 and the 2.2 of this round the total is 8.2,
  // behind the 11 of seat 1 and ahead of 7 and 3.
  game.TotalScores[0] = game.TotalScores[4] = -1;
  Store(WriteSaveState(game));
  StartAndResume();
  WaitForText("Oops! You did not win! Rank: 2");
  EXPECT_FALSE(ShowsText("You Win!"));
  Tap("Home");
  WaitForScene(TavrinConstants::SceneNames::MAIN_SCENE);
  EXPECT_EQ(Coins(), kCoins - 100);
}

TEST_F(ScoreBoardTest, AFreeTableShowsNoCoins) {
  EndRound(5, 1, 0);
  WaitForText("You Win!");
  EXPECT_FALSE(ShowsText("Double wins"));
  MorvathHandValueCalculator::GetInstance().CloseWinPanel();
  // 16 from four rounds, and 1 + 12 * 0.1 for this one.
  WaitForText("18.2");
  EXPECT_FALSE(ShowsText("You Win!"));
  EXPECT_FALSE(ShowsText("Coins"));
}

TEST_F(ScoreBoardTest, TheEightBidPanelShortensGainsAndLosses) {
  EndRound(1, 8, 1000);
  // Six times the stake of 1000 for the winner, paid by the three others with 2000 each.
  WaitForText("+6K");
  EXPECT_TRUE(ShowsText("-2K"));
  EXPECT_FALSE(ShowsText("Score Board"));
  UIManagerMorvath::GetInstance().Hide8HandWinPanel();
  EXPECT_FALSE(ShowsText("+6K"));
}

TEST_F(ScoreBoardTest, DuringPlayItStopsTimeAndCountsNothing) {
  SaveStateMorvath game = MakeSavedGame({.round = 3, .bids = {3, 1, 1, 1}});
  // The human's extra tricks add up to 0.6 + 0.5, more than a point, so extra_10 would rise if
  // looking at the board counted them. Seats 1 and 2 both total 0 and share a badge.
  game.TotalScores = {2.6f, 1, 1, 1, 2.5f, -1, -1, 1};
  Store(WriteSaveState(game));
  StartAndResume();
  Tap("HandViewButton");
  const std::size_t played = CurrentGame().played.size();
  Wait(3);
  EXPECT_EQ(CurrentGame().played.size(), played);
  EXPECT_EQ(Row(4), "5.1 0.0 0.0 2.0");
  EXPECT_EQ(Badge(1), Badge(2));
  EXPECT_EQ(Stat("extra_10"), 0);

  Tap("Resume");
  EXPECT_FLOAT_EQ(Time::Scale(), 2.2f);
  // The speed is back at once, but play itself is released a moment later.
  EXPECT_FALSE(GameManagerMorvath::GetInstance().IsPlayingGame);
  Wait(0.3);
  EXPECT_TRUE(GameManagerMorvath::GetInstance().IsPlayingGame);
}

// In the pause before the result the board stays open behind the exit panel, and time with it is stopped.
TEST_F(ScoreBoardTest, TheBackKeyThatClosesTheExitPanelRestoresTheGameSpeed) {
  EndRound(2, 3);
  Tap("HandViewButton");
  Back();
  WaitFor("ExitCancelButton");
  EXPECT_FLOAT_EQ(Time::Scale(), 0);
  Back();
  EXPECT_FLOAT_EQ(Time::Scale(), 2.2f);
  EXPECT_FALSE(UIManagerMorvath::GetInstance().ExitPanelIsActive());
  EXPECT_TRUE(Has("Resume"));
  EXPECT_FALSE(CurrentGame().IsRoundScored());
}

TEST_F(ScoreBoardTest, ExtraTricksThatAddUpToAPointCountOnceARound) {
  SaveStateMorvath game = MakeSavedGame({.round = 2, .bids = {7, 1, 1, 1}, .cardsPlayed = kDeckSize});
  // The extra tricks make 0.6 before this round and 1.2 after it, which passes a full point once.
  game.TotalScores = {2.6f, 1, 1, 1};
  Store(WriteSaveState(game));
  StartAndResume();
  WaitFor("NextRound");
  EXPECT_EQ(Stat("extra_10"), 1);
}

}  // namespace
