/*
 * Starts the player services on an empty scene and follows what they do with saved preferences,
 * remote values and the welcome coins. A test usually prepares its preferences or remote values,
 * calls Start, and then reads the result through Currency, Profile, Avatars or the reward classes.
 * Rewards are received by a recording component in the scene, so a collection finishes only when
 * the test itself adds the coins and calls onCollected. Remote values are plain static fields, and
 * ActionConfigDataUpdated is raised to announce a change made after the start.
 */
#include "core/bridges/RatePromptRule.h"
#include "core/bridges/RewardScaling.h"
#include "core/remote/RemoteConfigHelper.h"
#include "platform/Prefs.h"
#include "player/avatars/Avatars.h"
#include "player/bootstrap/TavrinOfflinePlugins.h"
#include "player/bootstrap/TavrinOfflinePluginsHelper.h"
#include "player/currency/Currency.h"
#include "player/profile/Profile.h"
#include "player/rewards/IDailyRewards.h"
#include "player/rewards/IRewardCollector.h"
#include "player/rewards/RewardsDataHandler.h"
#include "support/EngineTest.h"

namespace {

constexpr auto kFirstLogin = "Key_first_time_login", kPending = "Key_first_time_login_collected";

// Takes the place of both reward interfaces. It pays nothing out, so balances change only through
// the services or the test.
struct RecordingRewards : Component, IRewardCollector, IDailyRewards {
  void CollectCurrency(int, ECurrency, CollectOptions) override {}
  void CollectXp(int, CollectOptions) override {}
  void ShowPanelToCollectCurrency(CollectPanelRequest request) override { panels.push_back(request); }
  // Adds 1 only if the plugin configuration has daily rewards enabled at this moment, so an Init
  // that comes too early for the configuration is not counted.
  void Init(bool) override { starts += TavrinOfflinePlugins::GetPluginConfigData().DailyReward.Enable; }
  void RemoveAllListeners() override {}
  void SetDailyRewardsWithStreak(const DailyRewardsWithStreakRewards& table) override { tableId = table.id; }

  std::vector<CollectPanelRequest> panels;
  int starts = 0;
  std::string tableId;
};

class BootstrapTest : public EngineTest {
 protected:
  // Runs one frame so that the services can start. A second call in the same test yields the
  // instance that is already there.
  TavrinOfflinePluginsHelper& Start() {
    AttachPlayerServices(Root());
    Frames(1);
    return *TavrinOfflinePluginsHelper::GetInstance();
  }
  static int Coins() { return Currency::GetCurrencyValue(ECurrency::coin); }

  // Created before the test body runs, so the services find it in the scene when they start. It
  // belongs to that scene and must not be read after another one is loaded.
  RecordingRewards& rewards = Root().Add("Rewards").Attach<RecordingRewards>();
};

TEST_F(BootstrapTest, TheServicesStartOnceAndOutliveTheScene) {
  const auto* first = &Start();
  Start();
  EXPECT_EQ(rewards.starts, 1);
  Engine::Get().DefineScene("Next", [](Node&) {});
  Engine::Get().LoadScene("Next");
  Frames(2);
  EXPECT_EQ(TavrinOfflinePluginsHelper::GetInstance(), first);
  // Level 3 starts at exactly 400 xp, and the level used for scaling still follows the profile in
  // the new scene.
  Profile::SetPlayerStats(EPlayerStats::xp, 400);
  EXPECT_EQ(RewardScaling::PlayerLevel(), 3);
}

// The first call takes the starting 5000 coins off the balance and notes them as pending. The 1200
// added next stand for a collection that stopped halfway, so the second panel offers the remaining
// 3800. Once that is collected the pending key is gone, a third call opens no panel, and the full
// 5000 is announced.
TEST_F(BootstrapTest, TheWelcomeCoinsArePaidOnceEvenWhenACollectionIsCutShort) {
  auto& services = Start();
  int announced = 0;
  services.OnFirstCoinCollected.Subscribe([&](int amount) { announced += amount; });
  services.GiveFirstTimeLogin();
  EXPECT_EQ(Coins(), 0);
  EXPECT_EQ(Prefs::GetInt(kPending), 5000);

  Currency::IncreaseCurrency(ECurrency::coin, 1200);
  services.GiveFirstTimeLogin();
  ASSERT_EQ(rewards.panels.size(), 2u);
  Currency::IncreaseCurrency(ECurrency::coin, rewards.panels[1].rewardAmount);
  rewards.panels[1].onCollected();

  services.GiveFirstTimeLogin();
  EXPECT_EQ(rewards.panels.size(), 2u);
  EXPECT_EQ(Coins(), 5000);
  EXPECT_EQ(announced, 5000);
  EXPECT_FALSE(Prefs::HasKey(kPending));
}

TEST_F(BootstrapTest, AnyOtherBalanceGetsNoWelcome) {
  auto& services = Start();
  for (const int balance : {0, 12'000}) {
    // Without this the second balance would no longer count as a first login.
    Prefs::DeleteKey(kFirstLogin);
    Currency::SetCurrencyValue(ECurrency::coin, balance);
    services.GiveFirstTimeLogin();
    EXPECT_EQ(Currency::GetCurrencyValue(ECurrency::coin, true), balance);
    // The default of 1 makes a missing key fail, so the login has to be recorded even though
    // nothing was given.
    EXPECT_EQ(Prefs::GetInt(kFirstLogin, 1), 0);
  }
  EXPECT_TRUE(rewards.panels.empty());
}

// Starting the services alone must not use up the first login. That is left to GiveFirstTimeLogin.
TEST_F(BootstrapTest, QuittingBeforeTheMenuKeepsTheWelcome) {
  Start();
  Restart();
  EXPECT_FALSE(Prefs::HasKey(kFirstLogin));
}

TEST_F(BootstrapTest, ARetiredAvatarGivesWayToTheFirstAndChoicesReachTheProfile) {
  Prefs::SetString("key_avatar_selected", "avatar-99");
  Start();
  // The fallback to the first avatar comes some time after the start, so one frame is not enough
  // here.
  Wait(2.1);
  EXPECT_EQ(Profile::GetProfileData().avatar, "avatar-0");
  Avatars::SetAvatarSelection("avatar-2");
  EXPECT_EQ(Profile::MySprite(), "🐼");
}

// There is no wait here, unlike in the test above: changing the name is enough to bring the saved
// avatar into the profile.
TEST_F(BootstrapTest, TheSavedAvatarReachesTheProfileAtItsFirstChange) {
  Prefs::SetString("key_avatar_selected", "avatar-1");
  Start();
  Profile::SetPlayerName("Ana");
  EXPECT_EQ(Profile::MySprite(), "🦊");
}

// Compared with the last pair, which asks for nothing, a first value higher by one gives the light
// upgrade and a second value higher by one the hard one, even when the first is 0.
TEST_F(BootstrapTest, RemoteValuesDecideTheUpdateAndTheRatePrompt) {
  auto& services = Start();
  RemoteConfigHelper::RateFrequencyData = RateFrequency{{3, 9}, 7};
  const std::pair<UpdateData, EUpdateType> cases[] = {{{0, 20240710}, EUpdateType::hardUpgrade},
                                                      {{20240710, 20240709}, EUpdateType::lightUpgrade},
                                                      {{20240709, 20240709}, EUpdateType::noUpgrade}};
  for (const auto& [update, expected] : cases) {
    RemoteConfigHelper::AppUpdate = update;
    RemoteConfigHelper::ActionConfigDataUpdated.Raise();
    EXPECT_EQ(services.GetUpdateRequirement(), expected);
  }
  EXPECT_EQ(RatePromptRule::RateFrequencyList, (std::vector{3, 9}));
  EXPECT_EQ(RatePromptRule::DaysBeforeDisplayingRatePanel, 7);
}

// The values set before Start are usable and are taken. Those announced afterwards are a negative
// multiplier, a table without days and a level table without gems, and each must leave the earlier
// value in place.
TEST_F(BootstrapTest, OnlyUsableRemoteRewardsAreTaken) {
  RemoteConfigHelper::LevelRewardMultiplier = 0.5f;
  RemoteConfigHelper::DailyRewardsDataRemote = {.id = "good", .dailyRewards = {{}}};
  Start();
  RemoteConfigHelper::LevelRewardMultiplier = -1;
  RemoteConfigHelper::DailyRewardsDataRemote = {.id = "without days"};
  RemoteConfigHelper::LevelUpRewardsDataRemote.emplace().LevelUpGems.clear();
  RemoteConfigHelper::ActionConfigDataUpdated.Raise();

  EXPECT_EQ(RewardScaling::LevelRewardsMultiplier(), 0.5f);
  EXPECT_EQ(rewards.tableId, "good");
  EXPECT_EQ(RewardsDataHandler::GetInstance()->GetRewardsData().GetLevelUpRewardsForLevel(9),
            (LevelReward{1675, 0}));
}

// Level 0 pays nothing, although the coin formula alone still gives 50 below it. Coins reach ten
// million at level 1,000,000, while gems stay at 75 from level 50 to the last case. A multiplier
// of 0 does not wipe out the reward: level 20 still earns 1000.
TEST(RewardsDataTest, LevelsAreWorthTheirCoinsAndGems) {
  RewardsData data;
  const std::pair<int, LevelReward> cases[] = {
      {0, {0, 0}},     {1, {70, 0}},        {3, {155, 1}},         {8, {1200, 5}},
      {10, {2200, 5}}, {50, {405'400, 75}}, {99, {3'853'700, 75}}, {1'000'000, {10'000'000, 75}}};
  for (const auto& [level, reward] : cases) EXPECT_EQ(data.GetLevelUpRewardsForLevel(level), reward) << level;
  EXPECT_EQ(data.GetCoinRewardForLevel(-3), 50);
  EXPECT_EQ(data.GetLevelUpRewardsUpToLevel(4), (LevelReward{325, 1}));
  data.LevelRewardsMultiplier = 0;
  EXPECT_EQ(data.GetCoinRewardForLevel(20), 1000);
}

}  // namespace
