/*
 * Drives the app through its main menu and checks which screens greet the player, in what order
 * they come, and what each one pays or records. A test first sets preferences, stats, remote
 * values or settings, then opens the menu, taps through it and reads the stored values back. The
 * setup has to come before the menu opens, because the first visit acts on it. A revisit reloads
 * the scene over the same preferences, which shows what happens once and what comes back. Some
 * tests call the rules for the rating prompt and the level rewards directly.
 */
#include "core/bridges/RatePromptRule.h"
#include "core/log/ReportsLog.h"
#include "core/remote/RemoteConfigHelper.h"
#include "menu/home/MainSceneUiManager.h"
#include "menu/levelup/LevelUpRewards.h"
#include "menu/levelup/LevelUpUIHandler.h"
#include "menu/rate/RateGameScript.h"
#include "platform/VirtualDevice.h"
#include "player/bootstrap/TavrinOfflinePluginsHelper.h"
#include "support/app/AppTest.h"
#include "support/app/MenuTest.h"

namespace {

class MenuStartTest : public MenuTest<AppTest> {
 protected:
  // The instance is dereferenced unchecked, so call this only while a menu scene is open, and call
  // it again after a reload instead of keeping the reference.
  MainSceneUiManager& Menu() { return *MainSceneUiManager::GetInstance(); }
  void Revisit() {
    Engine::Get().LoadScene(kMenu);
    Wait(1);
  }
};

TEST_F(MenuStartTest, EachLevelHasItsScreenAndTheEndComesOnce) {
  SetLevel(5, 2);
  SetPref("gem", 0);
  OpenMenu();
  int completions = 0;
  Menu().Listen(Menu().ActionLevelUpComplete, [&] { ++completions; });
  for (int level = 2; level < 5; ++level) {
    WaitUntil([&](const Screen&) { return CanTap("CollectButton"); });
    EXPECT_EQ(Text("LastLevel"), std::to_string(level));
    // Completion is raised once for the whole chain of screens, so the count must still be zero
    // while one of them waits to be collected.
    EXPECT_EQ(completions, 0);
    Tap("CollectButton");
    EXPECT_EQ(PrefInt("KeyLastLevel"), level + 1);
  }
  Wait(8);
  EXPECT_EQ(completions, 1);
  // Levels 2, 3 and 4 pay 100, 155 and 240 coins, 495 in all, and 0, 1 and 2 gems.
  EXPECT_EQ(Coins(), kCoins + 100 + 155 + 240);
  EXPECT_EQ(PrefInt("gem"), 0 + 1 + 2);

  // Entering a table would forfeit a level that is gained later in the visit.
  Profile::SetPlayerStats(EPlayerStats::xp, 2500);
  Menu().DisplayLevelUpIfPossible();
  Tap("CollectButton");
  EXPECT_EQ(PrefInt("KeyLastLevel"), 6);
}

TEST_F(MenuStartTest, SkippingInTestModePaysOneLevelAndPassesTheRest) {
  // Index 1 lies just behind the opening brace of the settings, and the trailing comma joins the
  // new member to those that follow.
  settings.insert(1, R"("testMode": true,)");
  SetLevel(5, 2);
  OpenMenu();
  Tap("BtnSkip");
  Wait(8);
  EXPECT_FALSE(Has("CollectButton"));
  // The last level jumps from 2 to 5 although only the 100 coins of level 2 are paid, so the
  // skipped screens cannot return on a later visit.
  EXPECT_EQ(PrefInt("KeyLastLevel"), 5);
  EXPECT_EQ(Coins(), kCoins + 100);
}

TEST_F(MenuStartTest, TheCompensationWaitsToBeCollectedAndComesOnce) {
  SetLevel(4, 1);
  SetPref("UiUpdateCompensated", 0);
  SetPref("gem", 0);
  OpenMenu();
  // The first visit ends without a tap on the button, so the second must offer the same reward
  // again.
  Revisit();
  EXPECT_TRUE(ShowsText("Thank you for playing our game and reaching level 4"));
  Tap("CollectButton");
  Wait(6);
  EXPECT_TRUE(CanTap("BtnSettings"));
  Revisit();
  Wait(3);
  EXPECT_FALSE(Has("CollectButton"));
  // One tap pays for levels 1, 2 and 3 together: 70 + 100 + 155 = 325 coins, and a single gem,
  // which comes from level 3.
  EXPECT_EQ(Coins(), kCoins + 70 + 100 + 155);
  EXPECT_EQ(PrefInt("gem"), 1);
}

TEST_F(MenuStartTest, PopUpsTakeTurnsWithoutWrapping) {
  remote["reward_popup_priority"] = R"({"priority_array": [9, 2, 4, 7], "cycle_priority": true})";
  // Adding one to the largest int would overflow, so the turn has to start over without computing
  // that sum.
  SetPref("last_popup_value", std::numeric_limits<int>::max());
  OpenMenu();
  // The stored value is an index into the priority array. Index 1 holds 2, which opens the wheel,
  // and index 2 holds 4, which opens the free rewards. Index 3 holds 7 and opens neither panel.
  // Index 0 holds 9 and is passed over, so 1 follows 3.
  for (const int last : {1, 2, 3, 1}) {
    EXPECT_EQ(PrefInt("last_popup_value"), last);
    EXPECT_EQ(Menu().PanelSpinWheel.panel->IsActive(), last == 1);
    EXPECT_EQ(Menu().PanelFreeRewards.panel->IsActive(), last == 2);
    Revisit();
  }

  RemoteConfigHelper::RewardPopUpPriority = {{2}, false, true};
  // With these values the single entry is used up by the first visit, and the next visit opens
  // nothing.
  for (const bool opens : {true, false}) {
    Revisit();
    EXPECT_EQ(Menu().PanelSpinWheel.panel->IsActive(), opens);
  }
}

TEST_F(MenuStartTest, TheUpdateTheRatePromptAndTheRewardComeOneAtATime) {
  remote["app_update"] = R"({"currentVersion": 99999999, "hardUpdateAt": 0})";
  remote["reward_popup_priority"] = R"({"priority_array": [1]})";
  SetStat(EPlayerStats::games_won, 5);
  OpenMenu();
  // While the update dialog is up, neither the rating prompt nor the daily reward may be there
  // behind it.
  EXPECT_FALSE(Has("BtnRate") || Has("Day_1"));
  Tap("NegativeButton");
  Wait(2);
  EXPECT_FALSE(Has("Day_1"));
  Tap("BtnNotNow");
  Wait(2);
  EXPECT_TRUE(CanTap("Day_1"));
}

TEST_F(MenuStartTest, AWelcomeThatIsOfferedAgainComesBeforeTheReward) {
  remote["reward_popup_priority"] = R"({"priority_array": [1]})";
  SetPref(TavrinOfflinePluginsHelper::Key_firstTime_login_to_collect, 5000);
  OpenMenu();
  Tap("CollectButton");
  Wait(1);
  // The reward must not appear as soon as the welcome is collected, but two seconds later it has
  // to be ready for a tap.
  EXPECT_FALSE(Has("Day_1"));
  Wait(2);
  EXPECT_TRUE(CanTap("Day_1"));
}

TEST_F(MenuStartTest, AGameResumedAtLaunchEndsInTheLevelUpTheRatePromptAndTheNewTable) {
  remote["reward_popup_priority"] = R"({"priority_array": [1]})";
  SetLevel(2, 2);
  // The player starts just short of the next level and of the fourth win, so finishing this one
  // game brings both the level-up and the rating prompt.
  SetStat(EPlayerStats::xp, 399);
  SetStat(EPlayerStats::games_won, 3);
  ServeRemoteValues();
  Resume({.round = 5, .bids = {3, 1, 1, 1}, .cardsPlayed = 48});
  PlayToTheEnd();
  Wait(8);
  Tap("Home");
  WaitForText("Level Up!");
  EXPECT_FALSE(Has("BtnRate") || Has("BtnResume"));
  Tap("CollectButton");
  Tap("BtnNotNow");
  Wait(5);
  EXPECT_EQ(CentredTable(), 2);
  EXPECT_TRUE(CanTap("Table_2"));
  // The visit ends at the newly opened table, and the daily reward stays away although the remote
  // list asks for it.
  EXPECT_FALSE(Has("Day_1"));
}

TEST_F(MenuStartTest, ADamagedLastLevelCelebratesNothing) {
  SetPref("KeyLastLevel", -4);
  OpenMenu();
  EXPECT_FALSE(ShowsText("Level Up!"));
  EXPECT_TRUE(CanTap("Table_1"));
}

TEST_F(MenuStartTest, TheLevelUpRewardsCanBeHiddenAndShownAgain) {
  SetLevel(2, 1);
  OpenMenu();
  WaitFor("CollectButton");
  auto& screen = *Menu().PanelLevelUp->Get<LevelUpUIHandler>();
  const Node& icon = *screen.GetNode().Find("RewardIcon");
  screen.HideAllRewards();
  Wait(1);
  EXPECT_EQ(icon.Alpha(), 0);
  screen.ShowAllRewards();
  Wait(1);
  EXPECT_EQ(icon.Alpha(), 1);
}

TEST_F(MenuStartTest, EachStepOfAVisitIsReported) {
  SetStat(EPlayerStats::games_won, 5);
  SetLevel(2, 1);
  ServeRemoteValues();
  Start();
  std::string events;
  auto& listener = Engine::Get().SceneRoot().Add("Listener").Attach<Component>();
  // The listener must outlive the menu scene, because the last event is reported on the way into a
  // table.
  listener.GetNode().KeepAcrossScenes();
  listener.Listen(ReportsLog::OnAnalyticsLog, [&](const std::string& name) { events += name + ' '; });
  listener.Listen(ReportsLog::OnAnalyticsEventWithValue, [&](auto name, auto parameter, auto value) {
    events += name + ':' + parameter + '=' + value + ' ';
  });
  for (const char* button : {"CollectButton", "BtnNotNow", "BtnDailyRewards", "Day_1", "CollectButton",
                             "CloseButton", "FreeRewardOpenButton", "BtnFreeReward", "CollectButton",
                             "CloseButton", "BtnSpinWheel", "FreeSpinButton", "CollectButton", "CloseButton"})
    Tap(button);
  ChooseTable(1);
  Quit();

  std::size_t at = 0;
  for (const char* event :
       {"GO_TO_HOME", "level_up:from_lvl=1", "RATE_PANEL_SHOWN", "RATE_LATER_CHOSEN",
        "daily_reward_collected:day=1", "FREE_RWD_COLLECTED", "FREE_SPIN_CLICKED", "city_entered:bet=150"})
    ASSERT_NE(at = events.find(event, at), std::string::npos) << event << " in " << events;
}

TEST_F(MenuStartTest, TheRatePromptIsDueByWinsAndDays) {
  OpenMenu();
  const std::vector<int> usual{4, 64, 100};
  // The clock stands at 1 March 2027. A prompt shown on 19 February is ten days old and allows
  // another, while one from the 20th is nine days old and does not. Beyond the list the last step
  // repeats in blocks of 100 wins: after a prompt at 120 wins the next is due at 201, not at 220.
  // Steps of zero or less never make it due here, and a date that does not exist does not block
  // it.
  const struct {
    std::vector<int> steps;
    int wins, winsAtLastPrompt, date;
    bool due;
  } cases[] = {
      {usual, 3, 0, 20000101, false},
      {usual, 4, 0, 20000101, true},
      {usual, 63, 5, 20000101, false},
      {usual, 64, 5, 20270219, true},
      {usual, 64, 5, 20270220, false},
      {usual, 200, 120, 20000101, false},
      {usual, 201, 120, 20000101, true},
      {usual, 300, 250, 20000101, false},
      {usual, 301, 250, 20000101, true},
      {usual, 4, 0, 20279999, true},
      {{}, 2, 0, -1, true},
      {{0}, 5, 0, 20000101, false},
      {{-3}, 5, 0, 20000101, false},
      {{1}, 2'147'483'647, 9, 20000101, true},
  };
  for (const auto& c : cases) {
    RatePromptRule::RateFrequencyList = c.steps;
    Profile::SetPlayerStats(EPlayerStats::games_won, c.wins);
    Prefs::SetInt(RateGameScript::KeyLastWinCountOnRateShow, c.winsAtLastPrompt);
    Prefs::SetInt(RateGameScript::KeyRatePanelDisplayedDate, c.date);
    // The loop variable refers into the array, so subtracting the array's start gives the index of
    // the case.
    EXPECT_EQ(RatePromptRule::CanShowRatePanel(), c.due) << "case " << &c - cases;
  }
  SetOnline(false);
  EXPECT_FALSE(RatePromptRule::CanShowRatePanel());
}

class RatePromptTest : public MenuStartTest, public testing::WithParamInterface<const char*> {};

TEST_P(RatePromptTest, AnyAnswerIsRecordedAndLetsTheTablesUnlock) {
  SetStat(EPlayerStats::games_won, 5);
  SetLevel(3, 2);
  OpenMenu();
  Tap("CollectButton");
  WaitForText("Enjoying Morvath?");
  Wait(4);
  // The newly reached table stays uncounted while the prompt is open, and any of the three answers
  // has to release it.
  EXPECT_EQ(Stat("new_location"), 1);
  Tap(GetParam());
  Wait(4);
  EXPECT_EQ(Stat("new_location"), 2);
  EXPECT_EQ(PrefInt("KeyRatePanelDisplayed"), 1);
  EXPECT_EQ(PrefInt("KEY_LastWinCount_On_RateShow"), 5);
  EXPECT_EQ(PrefInt("KeyRatePanelDisplayedDate"), 20270301);
  // Comparing with a std::string compares the characters; two plain char pointers would compare
  // addresses. The result doubles as the expected number of opened links, 1 or 0.
  const int rated = GetParam() == std::string("BtnRate");
  EXPECT_EQ(PrefInt("once_rated"), rated);
  EXPECT_EQ(std::ssize(VirtualDevice::Observed().urls), rated);
}

// The button names serve as test names, so a new one may hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(, RatePromptTest, testing::Values("BtnRate", "BtnNotNow", "CloseButton"),
                         [](const auto& info) { return info.param; });

TEST(LevelUpRewardsTest, GrowWithinTheirLimits) {
  EXPECT_EQ(LevelUpRewards::GetLevelUpReward(0), LevelReward{});
  EXPECT_EQ(LevelUpRewards::GetLevelUpReward(8), (LevelReward{120, 2}));
  // However high the argument, the reward stops at 1000 coins and 20 gems.
  EXPECT_EQ(LevelUpRewards::GetLevelUpReward(2'000'000'000), (LevelReward{1000, 20}));
}

}  // namespace
