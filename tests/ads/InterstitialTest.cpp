/*
 * Tests when an interstitial may be shown and what it reports. A table of scripted network
 * behaviours checks the order of events, and the tests after it change the served rules, the
 * player's counts and the clock one at a time to find what refuses an ad. The last test reads
 * remote values into the rules without a scene.
 */
#include "ads/AdsTest.h"
#include "core/state/Sessions.h"
#include "player/profile/Profile.h"

namespace {

// One behaviour of the network, the exact events it must cause, and whether the "No internet"
// notice must be on screen at the end.
struct Outcome {
  const char* name;
  AdMediation::Script script;
  std::vector<std::string> events;
  bool notice = false;
};

// StillLoading needs 6 seconds, but StartAds waits 5. In OpensLate the caller is told "unseen"
// before the ad opens at 4 seconds, and the ad then still reports its own two events.
const Outcome kOutcomes[] = {
    {"Seen", {.closesAfter = 4}, {"opened", "seen"}},
    {"NoFill", {.fills = false}, {"unseen"}},
    {"StillLoading", {.loadSeconds = 6}, {"unseen"}},
    {"DisplayFails", {.displays = false}, {"unseen", "show failed"}},
    {"OpensLate", {.displaySeconds = 4, .closesAfter = 1}, {"unseen", "opened", "seen"}},
    {"NeverOpens", {.displaySeconds = 999}, {"unseen"}, true},
};

// googletest prints this name in its messages instead of the struct's raw bytes.
void PrintTo(const Outcome& outcome, std::ostream* out) { *out << outcome.name; }

class InterstitialOutcomeTest : public AdsTest, public testing::WithParamInterface<Outcome> {};

TEST_P(InterstitialOutcomeTest, RaisesItsEventsInOrder) {
  ScriptOf(AdFormat::Interstitial) = GetParam().script;
  StartAds();
  const int coins = Coins();
  // The answer is ignored, since in some outcomes no ad is ready at this point.
  ads.CanShowAdsAtGameEnd();
  ads.ShowInterstitialAds("applovin", false);
  Wait(8);

  EXPECT_EQ(events, GetParam().events);
  EXPECT_EQ(Coins(), coins);
  ExpectNothingLeftBehind(GetParam().notice);
}
INSTANTIATE_TEST_SUITE_P(Ads, InterstitialOutcomeTest, testing::ValuesIn(kOutcomes));

using InterstitialTest = AdsTest;

TEST_F(InterstitialTest, IsRefusedBeforeInitAndOutsideItsRule) {
  ads.ShowInterstitialAds("applovin", false);
  // A refusal gives its reason and then still reports "unseen", so a caller waiting for the ad to
  // end can go on.
  EXPECT_EQ(events, (Texts{"load: ads is not initialized", "unseen"}));
  Wait(5);
  ASSERT_TRUE(ads.IsAnyInterstitialAdsLoaded());

  events.clear();
  TavrinConstants::LastGameAction = GameActionsEnum::login;
  ads.ShowInterstitialAds("applovin", false);
  EXPECT_EQ(events, (Texts{"load: time interval for interstitial ad is not complete yet.", "unseen"}));
}

TEST_F(InterstitialTest, WaitsForSessionsGamesAndWins) {
  StartAds();
  ServeRules({.min_session_duration = 0, .min_session_count = 3, .game_played = 2, .game_won = 1});
  Wait(1);
  // Games and wins already suffice, so the session count alone must refuse.
  Sessions::SetSessionCount(2);
  Profile::SetPlayerStats(EPlayerStats::games_started, 2);
  Profile::SetPlayerStats(EPlayerStats::games_won, 1);
  EXPECT_FALSE(ads.CanShowAdsAtGameStart());

  Sessions::SetSessionCount(3);
  for (const auto stat : {EPlayerStats::games_started, EPlayerStats::games_won}) {
    const int enough = Profile::GetPlayerStats(stat);
    // One short in a single count while the others suffice, then put back, so each count is shown
    // to refuse by itself.
    Profile::SetPlayerStats(stat, enough - 1);
    EXPECT_FALSE(ads.CanShowAdsAtGameStart());
    Profile::SetPlayerStats(stat, enough);
  }
  // Refused checks must leave no action behind; the granted one below records its own.
  EXPECT_EQ(TavrinConstants::LastGameAction, GameActionsEnum::none);

  EXPECT_TRUE(ads.CanShowAdsAtGameStart());
  EXPECT_EQ(TavrinConstants::LastGameAction, GameActionsEnum::game_start);
  EXPECT_EQ(TavrinConstants::AdNetworkToShowInTransition, "applovin");

  ServeRules({.min_session_duration = -1, .show = false});
  EXPECT_FALSE(ads.CanShowAdsAtGameStart());
}

TEST_F(InterstitialTest, EveryPlacementWaitsAfterAnyFullScreenAd) {
  StartAds();
  ServeRules({.interval = 100, .min_session_duration = 30});
  VirtualDevice::ShiftClock(30);
  // Thirty seconds must still be too early, and one frame more enough.
  EXPECT_FALSE(ads.CanShowAdsAtGameEnd());
  Frames(1);
  ASSERT_TRUE(ads.CanShowAdsAtGameEnd());

  // About half a second has passed since the ad closed when this runs: 98.5 seconds fall short of
  // the interval of 100, and 100.5 are past it.
  const auto expectInterval = [this] {
    VirtualDevice::ShiftClock(98);
    EXPECT_FALSE(ads.CanShowAdsAtGameEnd() || ads.CanShowAdsAtNewGame() || ads.CanShowAdsAtGameDiscard());
    Wait(2);
    EXPECT_TRUE(ads.CanShowAdsAtGameEnd() && ads.CanShowAdsAtNewGame() && ads.CanShowAdsAtGameDiscard());
  };
  ads.ShowInterstitialAds("another network", false);
  Wait(1);
  Back();
  Wait(0.5);
  EXPECT_EQ(events, (Texts{"opened", "seen"}));
  expectInterval();

  // A rewarded ad must start the interval for interstitials anew.
  AdsController::ShowRewardAds(asker, {});
  WatchRewardedAd();
  expectInterval();
}

TEST(AdRulesTest, RemoteValuesAreTakenUpToTheFirstMissingRecord) {
  using Remote = RemoteConfigHelper;
  Remote::RewardedAdCoinValue = 500;
  Remote::SpinWheelWithAdsLimit = 9;
  Remote::IntAdRuleForGameDiscard = Remote::IntAdRuleForGameStart = Remote::IntAdRuleForNewGame =
      AdPlacementRule{.interval = 7};
  AdRules rules;
  // Without the network data nothing is taken, and the coins keep their default of 200.
  EXPECT_FALSE(rules.TakeOverRemoteValues());
  EXPECT_EQ(rules.rewardAdGivecoins, 200);

  Remote::AdNetworksData.emplace();
  // The game end rule is still missing. What is read before it arrives, such as the coins and the
  // discard rule; the game start rule and the spin wheel limit come after it and keep 60 and 5.
  EXPECT_FALSE(rules.TakeOverRemoteValues());
  EXPECT_EQ(rules.rewardAdGivecoins, 500);
  EXPECT_EQ(rules.rewardedAdsLimitPerDay, 50);
  EXPECT_EQ(rules.adPlacements.int_ad_rule_game_discard.interval, 7);
  EXPECT_EQ(rules.adPlacements.int_ad_rule_game_start.interval, 60);
  EXPECT_EQ(rules.spinWheelAdsLimit, 5);

  Remote::IntAdRuleForGameEnd.emplace();
  EXPECT_TRUE(rules.TakeOverRemoteValues());
  EXPECT_EQ(rules.adPlacements.int_ad_rule_game_start.interval, 7);
  EXPECT_EQ(rules.spinWheelAdsLimit, 9);
}

}  // namespace
