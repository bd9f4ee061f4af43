#include "game/history/ThrownCardDetailsDisplayPanel.h"
#include "support/app/AppTest.h"
#include "support/app/FlowTest.h"
#include "support/app/TableTest.h"

namespace {

class CardHistoryTest : public TableTest<FlowTest> {
 protected:
  static constexpr auto kViewsKey = ThrownCardDetailsDisplayPanel::KEY_REMAINING_HISTORY_VIEW_COUNT;
  static constexpr auto kUnplayed = " A K Q J 10 9 8 7 6 5 4 3 2", kJackGone = " A K Q 10 9 8 7 6 5 4 3 2 J";

  void GiveViews(int views) {
    WithData([views] { Prefs::SetInt(kViewsKey, views); });
  }
  // The jack of hearts has been led, and the human is to throw.
  void JoinTheFirstTrick() {
    Resume({.bids = {3, 1, 1, 1}, .cardsPlayed = 3});
    WaitUntil(ScriptedPlayer::IsAskedToThrow);
  }
  void WatchAnAd() {
    Tap("AdButtonToUnlockHistoryPanel");
    WaitForText("View card history for 5\nrounds by watching ad");
    Tap("RewardVideoButton");
  }
  std::string Rows() {
    return Text("Ranks_spade") + Text("Ranks_heart") + Text("Ranks_clubs") + Text("Ranks_diamond");
  }
};

TEST_F(CardHistoryTest, AResumeShowsTheSameHistoryAndSpendsNoView) {
  JoinTheFirstTrick();
  EXPECT_EQ(Text("Ranks_heart"), kJackGone);
  EXPECT_EQ(Text("Ranks_spade"), kUnplayed);
  PlayUntil([&](const Screen& screen) {
    return ScriptedPlayer::IsAskedToThrow(screen) && SavedGame()->AllthrownCardlist.size() >= 12;
  });
  const std::string before = Rows();
  Kill();
  StartAndResume();
  EXPECT_EQ(Rows(), before);
  EXPECT_TRUE(ShowsText("View Cards (5/5)"));
}

TEST_F(CardHistoryTest, ARoundSpendsAViewAndTheNextStartsAfresh) {
  Resume({.bids = {3, 1, 1, 1}, .cardsPlayed = 47});
  PlayUntilControl("HandOkBtn");
  EXPECT_FALSE(Has("HistoryViewCount"));
  PlayUntil([](const Screen& screen) { return screen.Find("HistoryViewCount"); });
  EXPECT_TRUE(ShowsText("View Cards (4/5)"));
  EXPECT_EQ(Text("Ranks_heart"), kUnplayed);
}

TEST_F(CardHistoryTest, TheLastViewLocksTheNextRound) {
  GiveViews(1);
  Resume({.bids = {3, 1, 1, 1}, .cardsPlayed = 47});
  EXPECT_FALSE(Has("AdButtonToUnlockHistoryPanel"));
  PlayUntilControl("AdButtonToUnlockHistoryPanel");
  EXPECT_TRUE(ShowsText("Round: 2"));
  EXPECT_TRUE(ShowsText("View Cards (0/5)"));
}

TEST_F(CardHistoryTest, AnAdRefillsTheViewsAndRevealsTheRound) {
  GiveViews(0);
  JoinTheFirstTrick();
  EXPECT_EQ(Text("Ranks_heart"), kUnplayed);
  WatchAnAd();
  WaitForText("Reward earned");
  Tap("CloseButton");
  WaitForText("View Cards (5/5)");
  EXPECT_EQ(Text("Ranks_heart"), kJackGone);
  EXPECT_EQ(PrefInt(kViewsKey), 5);
  EXPECT_EQ(Coins(), kCoins);
  EXPECT_FALSE(Has("AdButtonToUnlockHistoryPanel"));
}

TEST_F(CardHistoryTest, AFailedAdKeepsTheLockAndPlayGoesOn) {
  GiveViews(-7);
  JoinTheFirstTrick();
  SetOnline(false);
  WatchAnAd();
  WaitForText("No internet");
  Tap("CloseButton");
  Wait(1);
  Tap("CloseButton");
  PlayUntil([&](const Screen&) { return SavedGame()->AllthrownCardlist.size() > 3; });
  EXPECT_TRUE(CanTap("AdButtonToUnlockHistoryPanel"));
  EXPECT_TRUE(ShowsText("View Cards (0/5)"));
}

using CardHistoryOptionsTest = TableTest<AppTest>;

TEST_F(CardHistoryOptionsTest, WithoutAConfirmationTheButtonWaitsForASimulatedAd) {
  WithData([] { Prefs::SetInt(ThrownCardDetailsDisplayPanel::KEY_REMAINING_HISTORY_VIEW_COUNT, 0); });
  Resume({.bids = {3, 1, 1, 1}, .cardsPlayed = 3});
  auto& panel = *Engine::Get().Find<ThrownCardDetailsDisplayPanel>();
  panel.confirmsRefill = false;
  panel.views.SkipWatchingAds = true;
  for (bool watched : {false, true}) {
    panel.views.RewardAdWatchSuccessCallback = watched;
    Tap("AdButtonToUnlockHistoryPanel");
    EXPECT_FALSE(Has("AdButtonToUnlockHistoryPanel"));
    Wait(1);
    EXPECT_EQ(ShowsText("View Cards (5/5)"), watched);
  }
}

}  // namespace
