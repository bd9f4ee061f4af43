/*
 * Asks for rewarded ads on a scripted device and checks what the player is paid, when the asker
 * hears of it and what stays on the screen. A test sets the script of an ad format before
 * StartAds, since the load begins there, then calls ShowRewardAds and lets time pass with Wait.
 * The results gather in `events`, where the asker's own callback comes before the general "won" or
 * "lost". A table covers the ways one ad can end; the tests after it cover limits, rival requests
 * and the back key.
 */
#include "ads/AdsTest.h"
#include "platform/Prefs.h"
#include "player/profile/Profile.h"
#include "ui/panels/ScenePanelsManager.h"

namespace {

struct Outcome {
  const char* name;
  AdMediation::Script script;
  // Seconds from the request to the loss of the network: 0 cuts it before the request, and a
  // negative value leaves the device online.
  double offlineAfter = -1;
  // Seconds from the request to the callback. An ad closed without its reward is given one more
  // second, so a close at 2 answers at 3, and a reward due at 8 misses the answer at 7. In
  // SlowLoad, 4 of the 9 loading seconds are left at the request, and 6 of showing make about 10.
  // A load of 14 would need 9 more, but the wait ends at 7.
  double resultAfter;
  bool paid = false, notice = false;
};

// The ad is asked for five seconds after its load began.
const Outcome kOutcomes[] = {
    {"Watched", {.closesAfter = 6}, -1, 6, true},
    {"ClosedEarly", {.closesAfter = 2}, -1, 3},
    {"RewardJustAfterTheClose", {.closesAfter = 6, .rewardDelay = 0.5f}, -1, 7, true},
    {"RewardTooLate", {.closesAfter = 6, .rewardDelay = 2}, -1, 7},
    {"DisplayFails", {.displays = false}, -1, 0},
    {"SlowLoad", {.loadSeconds = 9, .closesAfter = 6}, -1, 10.1, true},
    {"LoadTooSlow", {.loadSeconds = 14}, -1, 7, false, true},
    {"NoFill", {.fills = false}, -1, 7, false, true},
    {"Offline", {}, 0, 0, false, true},
    {"OfflineDuringTheWait", {.loadSeconds = 9}, 1, 7, false, true},
};

// GoogleTest finds this by argument-dependent lookup and names the row in a failure, where it
// would otherwise print the bytes of the struct.
void PrintTo(const Outcome& outcome, std::ostream* out) { *out << outcome.name; }

class RewardedOutcomeTest : public AdsTest, public testing::WithParamInterface<Outcome> {};

TEST_P(RewardedOutcomeTest, EndsWithOneResult) {
  const Outcome& outcome = GetParam();
  ScriptOf(AdFormat::Rewarded) = outcome.script;
  StartAds();
  const int coins = Coins();
  const double start = Time::RealNow();

  if (outcome.offlineAfter == 0) VirtualDevice::SetOnline(false);
  AdsController::ShowRewardAds(asker, {RewardAdTypeEnum::autoCoinReward}, [&](bool watched) {
    events.push_back(watched ? "asker paid" : "asker refused");
    EXPECT_NEAR(Time::RealNow() - start, outcome.resultAfter, 0.2);
  });
  if (outcome.offlineAfter > 0) {
    Wait(outcome.offlineAfter);
    VirtualDevice::SetOnline(false);
  }
  // Well past the latest result, at 10.1 seconds, so that a second answer would show up in
  // `events` too.
  Wait(20);

  EXPECT_EQ(events, (outcome.paid ? Texts{"asker paid", "won"} : Texts{"asker refused", "lost"}));
  EXPECT_EQ(Coins() - coins, outcome.paid ? 200 : 0);
  EXPECT_EQ(Profile::GetPlayerTotalStats(EPlayerStats::ad_watched), outcome.paid);
  ExpectNothingLeftBehind(outcome.notice);
}
INSTANTIATE_TEST_SUITE_P(Ads, RewardedOutcomeTest, testing::ValuesIn(kOutcomes));

using RewardedAdTest = AdsTest;

TEST_F(RewardedAdTest, PausesTheGameAndReportsItsSource) {
  StartAds();
  const int gems = Currency::GetCurrencyValue(ECurrency::gem);
  AdsController::ShowRewardAds(asker, {.type = RewardAdTypeEnum::autoGemReward, .source = "_FROM_SPIN_WHL"});
  Wait(1);
  EXPECT_EQ(Time::Scale(), 0);
  EXPECT_TRUE(Audio::IsMuted());
  EXPECT_FALSE(CanTap("CloseButton"));

  WatchRewardedAd();
  // The source is appended to the name of the view event to make the last entry.
  EXPECT_EQ(analytics, (Texts{"RWD_AD_ATMPT", "RWD_AD_VIEW", "RWD_AD_VIEW", "RWD_AD_VIEW_FROM_SPIN_WHL"}));
  EXPECT_EQ(Currency::GetCurrencyValue(ECurrency::gem), gems + 10);
}

TEST_F(RewardedAdTest, PaysOnlyTheFeatureThatAsked) {
  StartAds();
  std::vector<bool> skipped, watched, intruder;
  AdsController::ShowRewardAds(asker, {}, [&](bool result) { skipped.push_back(result); });
  Wait(1);
  Tap("SkipButton");
  // The refusal after a skip may take a second to come, so the next request waits until the first
  // is settled.
  Wait(2);
  AdsController::ShowRewardAds(asker, {}, [&](bool result) { watched.push_back(result); });
  Wait(1);
  // Asked while the second ad is showing: it is refused, and must not take over the reward of the
  // one before it.
  AdsController::ShowRewardAds(asker, {}, [&](bool result) { intruder.push_back(result); });
  WatchRewardedAd();

  EXPECT_EQ(skipped, std::vector{false});
  EXPECT_EQ(intruder, std::vector{false});
  EXPECT_EQ(watched, std::vector{true});
}

TEST_F(RewardedAdTest, ItsWaitIsCappedAndSurvivesAFailedInterstitialLoad) {
  ScriptOf(AdFormat::Rewarded).fills = ScriptOf(AdFormat::Interstitial).fills = false;
  StartAds();
  // The rule asks for 30 seconds, yet the wait must end between 14.5 and 15.5.
  ads.SetAdRule({.rewardAdWaitLoadTimeout = 30});
  AdsController::ShowRewardAds(asker, {});
  ads.LoadInterstitialAdsIfNotLoaded();
  Wait(14.5);
  EXPECT_TRUE(ShowsText("Loading Ads"));
  EXPECT_THAT(events, testing::Not(testing::Contains("lost")));
  Wait(1);
  EXPECT_EQ(events.back(), "lost");
}

TEST_F(RewardedAdTest, TheLimitStartsAgainEachDay) {
  StartAds();
  ads.SetAdRule({.rewardedAdsLimitPerDay = 2});
  for (int day = 0; day < 2; ++day) {
    for (int i = 0; i < 2; ++i) {
      EXPECT_FALSE(ads.IsRewardAdsLimitReached());
      AdsController::ShowRewardAds(asker, {});
      WatchRewardedAd();
    }
    EXPECT_TRUE(ads.IsRewardAdsLimitReached());
    // The limit must clear after a shift of 14 hours, with no full day gone by.
    VirtualDevice::ShiftClock(14 * 3600);
  }
  // The stored count runs on across days: two ads on each of two days make 4.
  EXPECT_EQ(Prefs::GetInt("key_reward_ad_view_count"), 4);
}

TEST_F(RewardedAdTest, AWaitThatRunsOutIsForgivenOnlyWhenSetToAndOnline) {
  ScriptOf(AdFormat::Rewarded).fills = false;
  ads.GiveRewardsOnRewardAdWaitTimeOut = true;
  StartAds();
  for (const bool online : {true, false}) {
    AdsController::ShowRewardAds(asker, {});
    // The network changes only after the request, so both passes start the same wait and differ in
    // how it runs out.
    VirtualDevice::SetOnline(online);
    Wait(8);
    ExpectNothingLeftBehind(!online);
  }
  EXPECT_EQ(events, (Texts{"won", "lost"}));
}

TEST_F(RewardedAdTest, TheBackKeyClosesTheNoticeAndNeverReachesTheScene) {
  ScriptOf(AdFormat::Rewarded).fills = false;
  StartAds();
  Root().Attach<ScenePanelsManager>();
  asker.Listen(PanelsHandlerEvent::OnRequestExitPanelOpen, [] { ADD_FAILURE() << "The scene got the key"; });
  AdsController::ShowRewardAds(asker, {});
  Wait(1);
  Back();
  // The key pressed during the wait must not cancel it: after 8 seconds in all, the notice still
  // comes.
  Wait(7);
  EXPECT_TRUE(ShowsText("No internet"));
  Back();
  ExpectNothingLeftBehind(false);
}

// It is the ✕, neither the Skip before it nor a way to reach the scene.
TEST_F(RewardedAdTest, TheBackKeyClosesTheAdOnlyOnceItsCloseButtonShows) {
  StartAds();
  Root().Attach<ScenePanelsManager>();
  asker.Listen(PanelsHandlerEvent::OnRequestExitPanelOpen, [] { ADD_FAILURE() << "The scene got the key"; });
  const int coins = Coins();
  AdsController::ShowRewardAds(asker, {RewardAdTypeEnum::autoCoinReward});
  Wait(1);
  Back();
  Wait(0.5);
  EXPECT_TRUE(Has("SkipButton"));
  EXPECT_FALSE(Has("CloseButton"));
  Wait(AdMediation::kRewardedSeconds);
  ASSERT_TRUE(Has("CloseButton"));
  EXPECT_EQ(events, Texts{});
  Back();
  Wait(0.5);
  EXPECT_EQ(events, Texts{"won"});
  EXPECT_EQ(Coins() - coins, 200);
  ExpectNothingLeftBehind(false);
}

TEST_F(RewardedAdTest, AnInterstitialEndsTheWaitForOne) {
  ScriptOf(AdFormat::Rewarded).fills = false;
  ScriptOf(AdFormat::Interstitial).closesAfter = 1;
  StartAds();
  AdsController::ShowRewardAds(asker, {});
  ASSERT_TRUE(ads.CanShowAdsAtGameEnd());
  ads.ShowInterstitialAds("applovin", false);
  // Longer than the 7 seconds that the wait would have lasted, so a second "lost" would be seen.
  Wait(10);
  EXPECT_EQ(events, (Texts{"lost", "opened", "seen"}));
  ExpectNothingLeftBehind(false);
}

}  // namespace
