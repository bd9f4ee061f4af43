/*
 * Tests what the player sees of achievements: toasts, the dot on a button, the panel of goals and
 * the list of earned ones. The fixture empties the shipped list and builds these views, and each
 * test adds a few goals of its own. Statistics go in through the handler, time is let pass, and
 * the results are read from the texts on the screen, from the currency and profile totals and from
 * recorded events. Because views react over time, the waits between steps are part of what is
 * tested.
 */
#include "AchievementFixtures.h"
#include "core/Recorder.h"
#include "core/log/PrintLog.h"
#include "core/log/ReportsLog.h"
#include "engine/time/Time.h"
#include "player/achievements/AchievementDataHandler.h"
#include "player/achievements/AchievementPanelComponents.h"
#include "player/achievements/AchievementViews.h"
#include "player/achievements/NotificationDisplayer.h"
#include "player/currency/Currency.h"
#include "player/profile/Profile.h"
#include "support/EngineTest.h"

namespace {

class AchievementViewsTest : public EngineTest {
 protected:
  AchievementViewsTest() {
    // Walks over a copy of the list, since each removal changes the original.
    for (const AchievementRef& shipped : AchievementRefs(Achievements::GetAllAchievementsData()))
      Achievements::RemoveAchievement(shipped->item.identifier);
    BuildAchievementToasts(Root());
    BuildAchievementDot(Root().Add("Button", {0, -300}, {80, 80}));
  }

  static void AddGoals() {
    // Given out of order on purpose of the checks: the rising targets the tests expect on screen
    // cannot come from the order of adding.
    Achievements::AddNewAchievement({Goal("fifty", "games_won", 50), Goal("ten", "games_won", 10),
                                     Goal("one", "games_won", 1), Goal("tricks", "haat_win", 7)});
  }
  void Open(Node& node) {
    node.SetActive(true);
    Wait(0.6);
  }
  // Keeps the order in which the screen lists its nodes, so comparing the result also checks the
  // order of the rows.
  static std::vector<std::string> Texts(std::string_view name) {
    std::vector<std::string> texts;
    for (const ScreenNode& node : Screen::Read().nodes)
      if (node.name == name) texts.push_back(node.text);
    return texts;
  }
  bool ShowsDot() { return Root().Find("Dot")->IsActive(); }

  // These initializers run before the constructor's body, so the handler and then the panel
  // already exist when the shipped records are removed.
  AchievementDataHandler& handler = Root().Attach<AchievementDataHandler>();
  Node& panel = BuildAchievementsPanel(Root()).GetNode();
};

TEST_F(AchievementViewsTest, ToastsFollowOneAnotherOnRealTimeAndTakeNoTouches) {
  Recorder analytics(ReportsLog::OnAnalyticsEventWithValue);
  // A button placed where the toast appears; it must stay tappable while the toast is showing.
  Node& beneath = Root().Add("Beneath", {0, -58}, {40, 40}).SetAnchor(Anchor::Top);
  beneath.Attach<Button>();
  AddGoals();
  // With the scale at 0 game time stands still, so the toasts can only move on by real time.
  Time::SetScale(0);
  handler.IncreaseStatsValue(EPlayerStats::games_won, 10);
  handler.EnqueueAchievementNotification("Lost", false, -1500, 20);
  EXPECT_THAT(analytics.seen, ElementsAre("ach_unlk _games_won_ 10", "ach_unlk _games_won_ 1"));

  Wait(1);
  EXPECT_EQ(Text("NotificationTxt"), "Do ten");
  EXPECT_FALSE(Has("TxtCoinValue"));
  EXPECT_TRUE(CanTap("Beneath"));
  // The checks fall at 1, 3.25, 5.5 and 7.75 seconds. Each of the first three finds the next toast
  // in the queue, and the last finds none.
  Wait(2.25);
  EXPECT_EQ(Text("NotificationTxt"), "Do one");
  Wait(2.25);
  EXPECT_EQ(Text("NotificationTxt"), "Lost");
  EXPECT_THAT(Text("TxtCoinValue"), testing::StartsWith("-1"));
  EXPECT_EQ(Text("TxtXpValue"), "20");
  EXPECT_FALSE(Has("TxtGemValue"));
  Wait(2.25);
  EXPECT_FALSE(Has("NotificationTxt"));

  handler.EnqueueAchievementNotification(std::string(40, 'a'), false, 0, 0);
  Wait(1);
  EXPECT_EQ(Text("NotificationTxt"), std::string(33, 'a').append(" ..."));
}

TEST(AchievementToastTextTest, IsNeverCutInsideACharacter) {
  // Each of these letters takes two bytes in UTF-8, so the limit of 3 cannot be counting bytes.
  EXPECT_EQ(NotificationDisplayer::FitText("äöü", 3), "äöü");
  EXPECT_EQ(NotificationDisplayer::FitText("äöüß", 3), "äöü ...");
  // Three characters, yet too long for 3: the trophy counts as two, as it does in UTF-16. A cut
  // after the third unit would split it, so it is dropped whole.
  EXPECT_EQ(NotificationDisplayer::FitText("ab🏆", 3), "ab ...");
}

TEST_F(AchievementViewsTest, ThePanelListsClaimsAndThenEachCategorysNextGoal) {
  AddGoals();
  Frames(1);
  EXPECT_FALSE(ShowsDot());
  // Five wins complete the goal of 1 and bring the goal of 10 to 5.
  handler.IncreaseStatsValue(EPlayerStats::games_won, 5);
  EXPECT_TRUE(ShowsDot());
  Wait(3);
  Open(panel);
  // The claimable goal comes first, then the next open goal of each category by target, 7 before
  // 10. The goal of 50 stays hidden behind the goal of 10.
  EXPECT_THAT(Texts("TxtTitle"), ElementsAre("Do one", "Do tricks", "Do ten"));
  EXPECT_THAT(Texts("TxtAchievedValue"), ElementsAre("1", "0", "5"));
  EXPECT_THAT(Texts("TxtTargetValue"), ElementsAre("1", "7", "10"));
  EXPECT_FALSE(Has("TxtGemValue"));

  // This scene has nothing that flies rewards, and they arrive all the same.
  const int coins = Currency::GetCurrencyValue(ECurrency::coin);
  Tap("BtnClaim");
  EXPECT_EQ(Currency::GetCurrencyValue(ECurrency::coin), coins + 500);
  EXPECT_EQ(Profile::GetPlayerTotalStats(EPlayerStats::xp), 50);
  EXPECT_TRUE(Named(Achievements::GetAllAchievementsData(), "one")->claimed);
  EXPECT_TRUE(Has("TxtClaimed"));
  EXPECT_FALSE(Has("BtnClaim") || ShowsDot());

  // The claimed row remains until the panel is opened anew, so the panel is closed and reopened to
  // see it gone.
  Tap("BtnGo");
  EXPECT_FALSE(panel.IsActive());
  Open(panel);
  EXPECT_THAT(Texts("TxtTitle"), ElementsAre("Do tricks", "Do ten"));
  EXPECT_FALSE(Has("TxtClaimed"));
  // Opening the panel again must not pay the reward a second time.
  EXPECT_EQ(Currency::GetCurrencyValue(ECurrency::coin), coins + 500);
  EXPECT_EQ(Profile::GetPlayerTotalStats(EPlayerStats::xp), 50);
}

TEST_F(AchievementViewsTest, AClaimWithoutRewardsIsStoredAndLeavesTheRowAsItWas) {
  AchievementData bare = Goal("bare", "games_won", 1);
  bare.rewards.clear();
  Achievements::AddNewAchievement(bare);
  handler.IncreaseStatsValue(EPlayerStats::games_won, 1);
  Wait(3);
  Open(panel);

  // Subscribed only now, so both recorders hold nothing but what the tap causes.
  Recorder claims(handler.ActionAchievementClaimed);
  Recorder log(PrintLog::OnLogMessage);
  Tap("BtnClaim");
  EXPECT_TRUE(Named(Achievements::GetAllAchievementsData(), "bare")->claimed);
  EXPECT_THAT(log.seen,
              testing::Contains(HasSubstr("Success callback but Failed to claim the rewards: bare")));
  EXPECT_THAT(claims.seen, IsEmpty());
  EXPECT_TRUE(Has("BtnClaim"));
  EXPECT_FALSE(Has("TxtClaimed"));
}

TEST_F(AchievementViewsTest, WithoutAchievementsThePanelWaitsAndStillTakesALateList) {
  Open(panel);
  // Open has already waited 0.6 seconds, so this check falls at 6.6 seconds and the next at 8.1;
  // the panel gives up loading between the two.
  Wait(6);
  EXPECT_TRUE(ShowsText("Loading"));
  Wait(1.5);
  EXPECT_FALSE(ShowsText("Loading"));
  EXPECT_TRUE(ShowsText("No goals"));

  AddGoals();
  // The panel is still open, and one frame is enough for it to take the new goals.
  Frames(1);
  EXPECT_FALSE(ShowsText("No goals"));
  EXPECT_THAT(Texts("TxtTitle"), ElementsAre("Do one", "Do tricks"));
}

TEST_F(AchievementViewsTest, TheEarnedListHoldsClaimedOnesTooByRisingTarget) {
  AddGoals();
  Node& earned = BuildCompletedAchievementsPanel(Root());
  Open(earned);
  EXPECT_TRUE(ShowsText("Nothing earned"));
  earned.SetActive(false);

  // Ten wins complete the goals of 1 and 10 but not 50, so with the tricks goal three rows are
  // expected, by the targets 1, 7 and 10.
  handler.IncreaseStatsValue(EPlayerStats::games_won, 10);
  handler.IncreaseStatsValue(EPlayerStats::haat_win, 7);
  Achievements::Claim(Named(Achievements::GetAllAchievementsData(), "one"));
  Open(earned);
  EXPECT_THAT(Texts("Detail"), ElementsAre("Do one", "Do tricks", "Do ten"));
  EXPECT_FALSE(ShowsText("Nothing earned"));
}

TEST_F(AchievementViewsTest, CurrencyGoalsFollowTheBalance) {
  const int coins = Currency::GetCurrencyValue(ECurrency::coin);
  // The target lies 100 above the starting balance. The first call leaves the list of achievements
  // empty; after the reward of one coin the goal is in it, given by its detail and not its name.
  Achievements::AddNewAchievement(Goal("rich", "coin", coins + 100));
  handler.IncrementCoinValue(100);
  EXPECT_THAT(handler.GetAchievements(), IsEmpty());
  handler.ClaimReward({.Coins = 1});
  EXPECT_THAT(handler.GetAchievements(), ElementsAre("Do rich"));
}

TEST_F(AchievementViewsTest, AHiddenDotDrawsNothing) {
  Frames(2);
  // Takes up the drawing still due from building the scene, so the last call can show that nothing
  // asked for a redraw in the 12 seconds between.
  Engine::Get().Draw();
  Wait(12);
  EXPECT_FALSE(Engine::Get().Draw());
}

}  // namespace
