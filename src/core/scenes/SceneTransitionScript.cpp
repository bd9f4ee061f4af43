/*
 * Drives the scene between two others. Awake either requests an interstitial, using the flag and
 * network that TavrinUtil left in TavrinConstants, or goes on after one frame. With an ad, the
 * closing event or the timeout leads to ProceedToChangeScene; without one, ChangeScene does. The
 * loader and the loading text run beside this and decide nothing.
 */
#include "core/scenes/SceneTransitionScript.h"

#include "core/analytics/AnalyticsData.h"
#include "core/bridges/AdService.h"
#include "core/format/Text.h"
#include "core/log/ReportsLog.h"
#include "core/scenes/SceneChanger.h"
#include "core/state/TavrinConstants.h"
#include "core/timers/TaskTimeOut.h"
#include "engine/time/Time.h"

void SceneTransitionScript::Awake() {
  Time::SetScale(1);
  if (auto* ads = AdService::Find()) Guarded([ads] { ads->HideBannerAd(); });
  if (!TryShowInterstitial()) Run(ChangeScene());
}

bool SceneTransitionScript::TryShowInterstitial() {
  auto* ads = AdService::Find();
  const auto& network = TavrinConstants::AdNetworkToShowInTransition;
  if (!ads || !ads->IsAnyInterstitialAdsLoaded() || !TavrinConstants::ShowAdsOnTransition || network.empty())
    return false;

  Listen(AdService::OnInterstitialAdOpened, &SceneTransitionScript::InterstitialAdOpened);
  Listen(AdService::OnInterstitialAdClosed, &SceneTransitionScript::ProceedToChangeScene);
  // Before the request, so that an ad which opens at once still cancels it.
  TaskTimeOut::NewTimeOut(*this, Key_wait_ads_close, TimeOutForAds, [this] { ProceedToChangeScene(); });
  ads->ShowInterstitialAds(network, false);
  AnalyticsData::ReportAnalyticsForInterstitialForGameAction();
  return true;
}

void SceneTransitionScript::InterstitialAdOpened() {
  // From here the closing event moves things on, so an ad may run longer than the timeout.
  TaskTimeOut::Cancel(Key_wait_ads_close);
  ReportsLog::AnalyticsLog("INT_AD_OPEN_FROM_" + Text::ToUpper(ToString(TavrinConstants::LastGameAction)));
}

Sequence SceneTransitionScript::ChangeScene() {
  co_await NextFrame();
  ProceedToChangeScene();
}

void SceneTransitionScript::ProceedToChangeScene() {
  auto* changer = SceneChanger::GetInstance();
  // The changer is tested first, so a call without one does not use up the single hand-over.
  if (changer && !std::exchange(_handedOver, true))
    changer->ChangeSceneTo(TavrinConstants::SceneNames::SceneToLoad);
}

void SceneTransitionScript::Update() {
  if (_loader) _loader->SetFill((_loader->Fill() >= 1 ? 0 : _loader->Fill()) + Time::Delta());
}

Sequence SceneTransitionScript::UpdateLoadingText() {
  for (int dots = 0;;) {
    co_await RealSeconds(0.25);
    // With three dots the text shows one, two, three, none, then one again.
    dots = dots < _totalDots ? dots + 1 : 0;
    _loadingText->SetText("Loading" + std::string(dots, '.'));
  }
}
