// The ad services on an empty scene, with a record of what they report.
#pragma once

#include <gmock/gmock.h>

#include "ads/AdServices.h"
#include "ads/AdsController.h"
#include "ads/mediation/AppLovinAdsController.h"
#include "core/log/ReportsLog.h"
#include "core/remote/RemoteConfigHelper.h"
#include "platform/VirtualDevice.h"
#include "player/currency/Currency.h"
#include "support/EngineTest.h"

// Writes ad events and analytics names down as short texts, so a test can compare whole sequences
// at once. A format's script is best set before StartAds, which already waits for the first loads.
class AdsTest : public EngineTest {
 protected:
  using Texts = std::vector<std::string>;
  // Being neither 0 nor 1, it lets a check tell a restored speed from one that was merely reset.
  static constexpr float kGameSpeed = 1.5f;

  AdsTest() {
    Time::SetScale(kGameSpeed);
    asker.Listen(AdService::OnInterstitialAdOpened, [this] { events.push_back("opened"); });
    asker.Listen(AdService::OnInterstitialAdClosed,
                 [this](bool seen) { events.push_back(seen ? "seen" : "unseen"); });
    asker.Listen(AdsController::OnInterstitialAdFailedToLoad,
                 [this](auto& why) { events.push_back("load: " + why); });
    asker.Listen(AdsController::OnInterstitialAdFailedToShow, [this] { events.push_back("show failed"); });
    asker.Listen(AdService::OnRewardAdsViewedSuccessfully,
                 [this](bool won) { events.push_back(won ? "won" : "lost"); });
    asker.Listen(ReportsLog::OnAnalyticsLog, [this](const std::string& name) { analytics.push_back(name); });
  }

  // Long enough for the first ad of every format.
  void StartAds() {
    ads.Init();
    Wait(5);
    // Drops what starting up reported, so a test sees just its own events.
    events.clear();
    analytics.clear();
  }

  void WatchRewardedAd() {
    // Half a second past the ad's length, so the reward is earned before the ad is closed.
    Wait(AdMediation::kRewardedSeconds + 0.5);
    Tap("CloseButton");
    Wait(0.5);
  }

  static void ServeRules(const AdPlacementRule& rule) {
    using Remote = RemoteConfigHelper;
    // Taking over remote values stops at the first missing record, so the network data and all
    // four rules are filled before the event is raised.
    Remote::AdNetworksData.emplace();
    Remote::RewardedAdLoadTimeout = 7;
    Remote::IntAdRuleForGameDiscard = Remote::IntAdRuleForGameEnd = rule;
    Remote::IntAdRuleForGameStart = Remote::IntAdRuleForNewGame = rule;
    Remote::ActionConfigDataUpdated.Raise();
  }

  // A notice of failure may stay, but the player must be able to close it.
  void ExpectNothingLeftBehind(bool notice) {
    EXPECT_EQ(ShowsText("No internet"), notice);
    if (notice) Tap("CloseButton");
    Wait(4);
    // The bare scene draws nothing, so a node found here was left by an ad or its notice.
    EXPECT_TRUE(Screen::Read().nodes.empty()) << Screen::Read().Describe();
    EXPECT_EQ(Time::Scale(), kGameSpeed);
    EXPECT_FALSE(Audio::IsMuted());
    EXPECT_FALSE(ads.IsFullAdsShowing());
  }

  AdMediation::Script& ScriptOf(AdFormat format) { return network.Sdk().ScriptOf(format); }
  static int Coins() { return Currency::GetCurrencyValue(ECurrency::coin); }

  // Members are initialized in this order, and network is looked up on the node of ads, so ads
  // must stay first.
  AdsController& ads = AttachAdServices(Root());
  AppLovinAdsController& network = *ads.GetNode().Get<AppLovinAdsController>();
  Component& asker = Root().Add("Asker").Attach<Component>();
  Texts events, analytics;
};
