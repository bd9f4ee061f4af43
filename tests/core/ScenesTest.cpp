/*
 * Drives scene changes from the request to the faded-in target and checks what may delay them,
 * namely interstitials and the rate prompt. A scripted ad service takes the place of the real one,
 * and the tests raise its events themselves to choose when an ad opens or closes. Small scenes
 * registered by the fixture count arrivals and offer a button to probe whether the screen is
 * shielded. Rewarded ads and the reward arithmetic are covered at the end.
 */
#include "core/Recorder.h"
#include "core/bridges/AdService.h"
#include "core/bridges/RatePromptRule.h"
#include "core/bridges/RewardScaling.h"
#include "core/log/ReportsLog.h"
#include "core/scenes/ResumeScene.h"
#include "core/scenes/SceneTransitionScript.h"
#include "core/scenes/TavrinUtil.h"
#include "engine/draw/Image.h"
#include "engine/time/Time.h"
#include "engine/widgets/Button.h"
#include "platform/VirtualDevice.h"
#include "support/EngineTest.h"

namespace {

using namespace TavrinConstants::SceneNames;

// Grants every interstitial and leaves the outcomes to the test.
struct ScriptedAds : Component, AdService {
  void LoadRewardAdIfNotLoaded() override {}
  int GetCurrencyForAdReward(ECurrency) override { return 0; }
  const AdNetworks& GetAdNetworks() const override { return networks; }
  bool CanShowAdsAtGameDiscard() override { return true; }
  bool CanShowAdsAtNewGame() override { return true; }
  bool CanShowAdsAtGameEnd() override { return true; }
  bool IsAnyInterstitialAdsLoaded() override { return true; }
  void LoadInterstitialAdsIfNotLoaded() override {}
  void HideBannerAd() override {}
  void ShowInterstitialAds(const std::string& network, bool) override {
    shown.push_back(network);
    // Without this event the ad counts as silent, which is the case the waiting limit exists for.
    if (opensAtOnce) OnInterstitialAdOpened.Raise();
  }
  // Keeps the callback so that the test can answer later, or twice; a new request replaces it.
  void StartRewardAd(const RewardAdRequest&, RewardResult result) override { finish = result; }

  AdNetworks networks{.exit = "exit_net", .restart = "restart_net"};
  std::vector<std::string> shown;
  bool opensAtOnce = false;
  RewardResult finish;
};

struct Scenes : EngineTest {
  // Registers the scenes before a test can ask for them, then equips the starting scene with a
  // changer.
  Scenes() {
    Engine::Get().DefineScene(TRANSITION_SCENE, [](Node& root) {
      root.Attach<SceneTransitionScript>(nullptr, root.Add("Loading").Attach<Label>("Loading"));
    });
    for (const auto* name : {MAIN_SCENE, GAME_SCENE})
      Engine::Get().DefineScene(name, [this](Node& root) {
        ++arrivals;
        root.Add("Play", {}, {200, 200}).Attach<Button>();
        root.Attach<ResumeScene>();
        AddChanger(root);
      });
    fade = AddChanger(Root());
    Frames(1);
  }

  static Image& AddChanger(Node& root) {
    // Stretched over the screen and ordered at 100, so that it covers the button beneath.
    auto& node = root.Add("Fade").Stretch().SetOrder(100);
    auto& image = node.Attach<Image>();
    node.Attach<SceneChanger>(image);
    return image;
  }
  // Tests read the service after scene changes, so it hangs from the canvas and not from a scene's
  // root.
  static ScriptedAds& AddAds() { return Engine::Get().Canvas().Add("Ads").Attach<ScriptedAds>(); }
  static bool In(const char* scene) { return Engine::Get().SceneName() == scene; }

  // Refers to the starting scene's image, which stays in use through the change and fades in the
  // target.
  Ref<Image> fade;
  int arrivals = 0;
};

TEST_F(Scenes, AChangeFadesThroughTheTransitionAndShieldsTheScreen) {
  TavrinUtil::LoadGameScene(GameActionsEnum::game_start);
  Wait(0.55);
  EXPECT_EQ(Text("Loading"), "Loading..");
  ASSERT_TRUE(WaitUntil([] { return In(GAME_SCENE); }, 0.3));
  // The target opens still covered, so its button can't be tapped until the fade has cleared.
  EXPECT_GT(fade->Tint().a, 0.95f);
  EXPECT_FALSE(CanTap("Play"));
  Wait(1);
  EXPECT_EQ(fade->Tint().a, 0);
  EXPECT_TRUE(CanTap("Play"));
  EXPECT_EQ(Time::Scale(), 1.5f);
  EXPECT_TRUE(VirtualDevice::Observed().keepAwake);
  // The arriving scene brought a changer of its own, which must be gone by now.
  EXPECT_FALSE(Root().Find("Fade"));
}

TEST_F(Scenes, ASceneThatPausesAsItOpensStillFadesIn) {
  TavrinUtil::LoadScene(GAME_SCENE, GameActionsEnum::none, false);
  ASSERT_TRUE(WaitUntil([] { return In(GAME_SCENE); }));
  // Scaled time now stands still, so the fade has to run on unscaled time.
  Time::SetScale(0);
  Wait(1.5);
  EXPECT_EQ(fade->Tint().a, 0);
  EXPECT_TRUE(CanTap("Play"));
  // The false passed to LoadScene leaves the screen free to sleep.
  EXPECT_FALSE(VirtualDevice::Observed().keepAwake);
}

TEST_F(Scenes, AnOpenInterstitialHoldsTheChangeUntilItCloses) {
  auto& ads = AddAds();
  ads.opensAtOnce = true;
  Recorder events(ReportsLog::OnAnalyticsLog);
  TavrinUtil::LoadGameScene(GameActionsEnum::new_game);
  // Far longer than a silent ad is given: once open, an ad holds the change until its close event.
  Wait(20);
  EXPECT_TRUE(In(TRANSITION_SCENE));
  AdService::OnInterstitialAdClosed.Raise(true);
  Wait(1);
  EXPECT_TRUE(In(GAME_SCENE));
  EXPECT_THAT(ads.shown, ElementsAre("restart_net"));
  // The ad opens inside the call that shows it, so the order of the two entries is left free.
  EXPECT_THAT(events.seen,
              testing::UnorderedElementsAre("INT_AD_ATMPT_FROM_NEW_GAME", "INT_AD_OPEN_FROM_NEW_GAME"));
}

TEST_F(Scenes, ASilentInterstitialIsGivenUpAndItsLateCloseIgnored) {
  AddAds();
  TavrinUtil::LoadMainScene(GameActionsEnum::game_exit);
  Wait(4.9);
  // Still waiting for the ad just before five seconds; 0.6 seconds later the fade is well under
  // way.
  EXPECT_EQ(fade->Tint().a, 0);
  Wait(0.6);
  // Arrives after the ad was given up and must not start a second change, hence the single
  // arrival.
  AdService::OnInterstitialAdClosed.Raise(false);
  EXPECT_GT(fade->Tint().a, 0.5f);
  Wait(3);
  EXPECT_TRUE(In(MAIN_SCENE));
  EXPECT_EQ(arrivals, 1);
}

TEST_F(Scenes, NoInterstitialPrecedesTheRatePromptOrAResume) {
  auto& ads = AddAds();
  // A rate prompt that is due suppresses the ad even on game_exit.
  RatePromptRule::CanShowRatePanel = [] { return true; };
  TavrinUtil::LoadMainScene(GameActionsEnum::game_exit);
  Wait(2);
  TavrinUtil::LoadGameScene(GameActionsEnum::none);
  Wait(2);
  EXPECT_EQ(arrivals, 2);
  EXPECT_THAT(ads.shown, IsEmpty());
}

TEST_F(Scenes, ARewardedAdAnswersOnlyItsLivingAskerAndOnlyOnce) {
  Recorder observed(AdService::OnRewardAdsViewedSuccessfully);
  std::string results;
  const auto ask = [&](std::string name) -> Node& {
    auto& node = Root().Add(name);
    // The callback takes the name by value, since the parameter is gone when a later answer comes.
    AdService::ShowRewardAds(node.Attach<Component>(), {},
                             [&results, name](bool watched) { results += name + (watched ? "+" : "-"); });
    return node;
  };
  // No service exists yet, so the answer is an immediate false.
  ask("a");
  auto& ads = AddAds();
  ask("b");
  ads.finish(false);
  // A second answer to the same request is neither passed on nor announced.
  ads.finish(true);
  ask("c");
  ads.finish(true);
  // The asker is gone, so its callback stays silent, yet observers still hear the result.
  ask("d").Destroy();
  ads.finish(true);
  EXPECT_EQ(results, "a-b-c+");
  EXPECT_THAT(observed.seen, ElementsAre("false", "false", "true", "true"));
}

TEST(AdjustedReward, GrowsWithTheLevelUpToTheLimit) {
  const struct {
    int level;
    float exponent;
    // The reward is 1000 times the level raised to the exponent, in steps of 5: 3^1.2 is about
    // 3.737, and 3737 becomes 3735. The last row stops at the largest multiple of 5 within an int.
    int reward;
  } cases[] = {{1, 9, 1000}, {4, 0.5f, 2000}, {3, 1.2f, 3735}, {99, 500, 2'147'483'645}};
  for (const auto& c : cases) {
    RewardScaling::PlayerLevel = [c] { return c.level; };
    RewardScaling::LevelRewardsMultiplier = [c] { return c.exponent; };
    EXPECT_EQ(TavrinUtil::GetAdjustedReward(1000, 5), c.reward);
  }
  // A step of 0 returns the base amount, although the level is still 99 from the last row.
  EXPECT_EQ(TavrinUtil::GetAdjustedReward(1000, 0), 1000);
  TavrinConstants::CoinsPerPoint = 250'000;
  EXPECT_EQ(TavrinUtil::GetCoinPerPoint(80), 20'000'000);
  // 80,000 times 250,000 is 20 billion, which is held at INT_MAX.
  EXPECT_EQ(TavrinUtil::GetCoinPerPoint(80'000), INT_MAX);
}

}  // namespace
