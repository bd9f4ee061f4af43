/*
 * Every report of the mediation service arrives in Receive, which first settles the game's pause
 * and then hands the report to the handler for its format; the handlers raise the public events
 * and ask for the next ad. The three full-screen formats each have a Loader, through which
 * LoadIfMissing, Retry and ResetWaitTimeForAdReload work, while the banner and the rectangle are
 * loaded by RequestAds alone. InitializeAd has to run before anything can load, since loads do
 * nothing until the service has called SdkStarted.
 */
#include "ads/mediation/AppLovinAdsController.h"

#include "ads/AdsController.h"
#include "core/Settings.h"
#include "core/log/PrintLog.h"
#include "core/log/ReportsLog.h"
#include "platform/AppServices.h"

AppLovinAdsController::AppLovinAdsController(AdsController& controller)
    : AdNetworkInterface(AdNetworkTypeEnum::applovin), _controller(controller) {
  for (const auto format : kAdFormats)
    _sdk.Subscribe(format, [this](const AdReport& report) { Receive(report); });
}

// Advances by real time, because AdPause sets the time scale to 0 behind a full-screen ad and the
// service must still move on.
void AppLovinAdsController::Update() { _sdk.Advance(Time::RealDelta()); }

// Gives time and sound back in case an ad is still on screen; otherwise the game would stay at
// time scale 0 and muted.
void AppLovinAdsController::OnDestroy() {
  _sdk.Destroy(AdFormat::Banner);
  _sdk.Destroy(AdFormat::Rectangle);
  _pause.ResumeGameAfterAd();
}

void AppLovinAdsController::InitializeAd() {
  // The rewarded-ad methods call this too, so only the first call may start the service.
  if (std::exchange(_initialized, true)) return;
  _sdk.SetDataProcessing({{"LDU"}, 0, 0});
  _sdk.Start({Settings::Get().ads.key, _controller->IsUserUnderage()}, [this] { SdkStarted(); });
}

// The flag has to be set before RequestAds runs, as LoadIfMissing does nothing without it.
void AppLovinAdsController::SdkStarted() {
  _sdkStarted = true;
  OnApplovinInitialized.Raise();
  if (_controller->IsDebugMode) _sdk.ShowDebugger();
  Run(RequestAds());
}

// Counted from the start, rewarded loads at 0 s, the banner at 1 s, the rectangle at 2 s, the
// interstitial at 3 s and app-open at 4 s, or at 3 s when the interstitial is left out.
Sequence AppLovinAdsController::RequestAds() {
  LoadIfMissing(_rewarded);
  co_await RealSeconds(1);
  _sdk.Load(AdFormat::Banner, GetAdId(AdTypeEnum::Banner));
  co_await RealSeconds(1);
  _sdk.Load(AdFormat::Rectangle, GetAdId(AdTypeEnum::RecBanner));
  // Read only after two seconds of waiting, so a request for an interstitial made before the start
  // or during those seconds still counts.
  if (!_controller->LoadInterstitialAdsOnDemandOnly || _interstitialAdRequested) {
    co_await RealSeconds(1);
    LoadIfMissing(_interstitial);
  }
  co_await RealSeconds(1);
  LoadIfMissing(_appOpen);
}

// Before the service has started this does nothing: the first requests follow the start.
void AppLovinAdsController::LoadIfMissing(const Loader& loader) {
  if (_sdkStarted && !_sdk.IsReady(loader.format)) _sdk.Load(loader.format, GetAdId(loader.type));
}

// Stopping the pending retry matters as much as resetting the wait: it would otherwise go on to
// ask for an ad on the old schedule.
void AppLovinAdsController::ResetWaitTimeForAdReload(Loader& loader) {
  loader.retry.Stop();
  loader.backOff.Reset();
}

// Three failures in a row wait 2, 4 and 8 seconds of game time on the documented schedule, or 20,
// 40 and 80 real seconds on the other. Game time stands still while the time scale is 0, so a
// documented retry does not come due behind a paused game.
void AppLovinAdsController::Retry(Loader& loader, bool documented) {
  loader.retry = Run(documented ? LoadAfter(&loader, Wait::Scaled, loader.backOff.NextDocumentedWait())
                                : LoadAfter(&loader, Wait::Real, loader.backOff.NextWait()));
}

// Keeps the pointer across the wait, so the loader must outlive it; callers pass the controller's
// own members. Readiness is checked after the wait, so an ad that has arrived meanwhile is not
// asked for again.
Sequence AppLovinAdsController::LoadAfter(const Loader* loader, Wait::Kind clock, int seconds) {
  co_await (clock == Wait::Real ? RealSeconds : Seconds)(seconds);
  LoadIfMissing(*loader);
}

// With `forRoundComplete` it only notes the wish, which RequestAds honours if it has not yet
// passed its check. Otherwise it loads at once, and on the undocumented schedule a pending retry
// is dropped and the wait goes back to 20 seconds.
void AppLovinAdsController::LoadInterstitialAdIfNotLoaded(bool forRoundComplete) {
  _interstitialAdRequested = true;
  if (forRoundComplete) return;
  if (!UseDocumentedAdLoadWaitTimeOnFailed) ResetWaitTimeForAdReload(_interstitial);
  LoadIfMissing(_interstitial);
}

// If this call is what starts the service, the load may come too early to have an effect;
// RequestAds then asks for the rewarded ad first.
void AppLovinAdsController::LoadRewardAdIfNotLoaded() {
  ResetWaitTimeForAdReload(_rewarded);
  InitializeAd();
  LoadIfMissing(_rewarded);
}

void AppLovinAdsController::ShowInterstitialAd() {
  if (!IsInterstitialAdLoaded()) return OnInterstitialAdLoadFailed.Raise("Interstitial ad is not ready yet.");
  _sdk.Show(AdFormat::Interstitial);
}

// When no ad is ready this only logs and raises no event, so a caller that waits for an outcome
// must check IsRewardAdLoaded first.
void AppLovinAdsController::ShowRewardAd() {
  InitializeAd();
  if (!IsRewardAdLoaded()) return PrintLog::Log("No rewarded ad is ready");
  _sdk.Show(AdFormat::Rewarded);
}

void AppLovinAdsController::ShowAppOpenAds() {
  if (!_initialized || _sdk.IsShowingFullScreen() || !_controller->IsInterstitialAdsTimeGapUp())
    return PrintLog::Warning("An app-open ad cannot be shown now");
  // A missing ad is only requested here; it does not appear by itself once loaded, so the caller
  // has to ask again.
  if (!IsAppOpenAdLoaded()) return LoadIfMissing(_appOpen);
  OnAppOpenAdOpened.Raise();
  _sdk.Show(AdFormat::AppOpen);
}

void AppLovinAdsController::ShowBannerAd(GameBannerAdPosition position) {
  _sdk.Show(AdFormat::Banner, GetBannerPos(position));
}

// The position is ignored, as the rectangle is always centred. The event is raised only when this
// call really shows it.
void AppLovinAdsController::ShowRecBannerAd(GameBannerAdPosition) {
  if (!IsRecBannerAdLoaded() || _sdk.IsShowing(AdFormat::Rectangle)) return;
  _sdk.Show(AdFormat::Rectangle, AdPosition::Centered);
  OnRecBannerBeingShown.Raise(true);
}

void AppLovinAdsController::HideRecBannerAd() {
  _sdk.Hide(AdFormat::Rectangle);
  OnRecBannerBeingShown.Raise(false);
}

// Clicks and revenue return early because they change nothing about what is on screen. Revenue is
// passed on for every format except the interstitial.
void AppLovinAdsController::Receive(const AdReport& report) {
  const AdFormat format = report.ad.format;
  if (report.kind == AdReport::Clicked) return PrintLog::Log("Ad clicked: {}", NameOf(format));
  if (report.kind == AdReport::RevenuePaid) {
    if (format != AdFormat::Interstitial) SendRevenueInfoToFirebase(report.ad);
    return;
  }

  // The pause follows what is on screen, not the kind of report. This may run for many reports in
  // a row, since AdPause ignores a repeated pause or resume. It comes before the handlers, so
  // listeners find time and sound already settled.
  if (!AdMediation::kSuspendsGame && _sdk.IsShowingFullScreen()) {
    _pause.PauseGameForAd();
  } else {
    _pause.ResumeGameAfterAd();
  }

  switch (format) {
    case AdFormat::Interstitial: return InterstitialReported(report);
    case AdFormat::Rewarded: return RewardedReported(report);
    case AdFormat::AppOpen: return AppOpenReported(report);
    case AdFormat::Banner:
      if (report.kind == AdReport::Loaded) BannerLoaded();
      return;
    case AdFormat::Rectangle:
      if (report.kind == AdReport::Loaded) OnRecBannerAdLoaded.Raise();
      if (report.kind == AdReport::LoadFailed) OnRecBannerAdFailedToLoad.Raise();
      return;
  }
}

// A closed ad or one that failed to display is replaced at once; only a failed load goes through
// the growing wait.
void AppLovinAdsController::InterstitialReported(const AdReport& report) {
  switch (report.kind) {
    case AdReport::Loaded: ResetWaitTimeForAdReload(_interstitial); return OnInterstitialAdLoaded.Raise();
    case AdReport::LoadFailed:
      OnInterstitialAdLoadFailed.Raise(report.error);
      return Retry(_interstitial, UseDocumentedAdLoadWaitTimeOnFailed);
    case AdReport::Displayed: return OnInterstitialAdOpened.Raise();
    case AdReport::DisplayFailed:
      OnInterstitialAdShowFailed.Raise(report.error);
      return LoadIfMissing(_interstitial);
    case AdReport::Hidden: OnInterstitialAdClosed.Raise(); return LoadIfMissing(_interstitial);
    default: return;
  }
}

// OnRewardAdRewardSuccess carries true for an earned reward and false for an ad that could not be
// shown. Closing an ad without a reward raises only OnRewardAdClosed.
void AppLovinAdsController::RewardedReported(const AdReport& report) {
  switch (report.kind) {
    case AdReport::Loaded: ResetWaitTimeForAdReload(_rewarded); return OnRewardAdLoaded.Raise();
    case AdReport::LoadFailed:
      // By default a failed load is retried without telling listeners.
      if (UseDocumentedAdLoadWaitTimeOnFailed) OnRewardAdLoadFailed.Raise();
      return Retry(_rewarded, UseDocumentedAdLoadWaitTimeOnFailed);
    case AdReport::Displayed: OnRewardAdOpened.Raise(); return ReportsLog::CrashLog("RewardedAd Opened");
    case AdReport::DisplayFailed:
      ReportsLog::CrashLog("RewardedAd Failed to show");
      OnRewardAdRewardSuccess.Raise(false);
      return LoadIfMissing(_rewarded);
    case AdReport::Hidden: OnRewardAdClosed.Raise(); return LoadIfMissing(_rewarded);
    case AdReport::RewardReceived: return OnRewardAdRewardSuccess.Raise(true);
    default: return;
  }
}

void AppLovinAdsController::AppOpenReported(const AdReport& report) {
  switch (report.kind) {
    case AdReport::Loaded: return ResetWaitTimeForAdReload(_appOpen);
    case AdReport::Displayed: return OnAppOpenAdOpened.Raise();
    case AdReport::LoadFailed: OnAppOpenAdLoadFailed.Raise(report.error); break;
    case AdReport::DisplayFailed: OnAppOpenShowFailed.Raise(report.error); break;
    case AdReport::Hidden: OnAppOpenAdClosed.Raise(); break;
    default: return;
  }
  // Reached after a failed load, a failed display and a close alike, always on the documented
  // schedule. As loading reset the wait, the first retry after a close comes 2 seconds later.
  if (!IsAppOpenAdLoaded()) Retry(_appOpen, true);
}

// Moves each newly loaded banner to the top, whatever position was asked for before. One that
// loads while banners are not allowed is hidden.
void AppLovinAdsController::BannerLoaded() {
  if (!_controller->CanShowBannerAd) return HideBannerAd();
  _controller->HideBannerAd();
  ShowBannerAd(GameBannerAdPosition::Top);
}

// The amount is sent as reported under a fixed currency, so `revenue` must already be in US
// dollars.
void AppLovinAdsController::SendRevenueInfoToFirebase(const AdInfo& impressionData) {
  AppServices::LogEvent("ad_impression", {{"ad_platform", "AppLovin"},
                                          {"ad_source", impressionData.networkName},
                                          {"ad_unit_name", impressionData.unitId},
                                          {"ad_format", NameOf(impressionData.format)},
                                          {"value", impressionData.revenue},
                                          {"currency", "USD"}});
}

// NativeId and IntrestitialIdForEachRound are not filled in from the settings and stay empty.
AdIdData AppLovinAdsController::CurrentDeviceAdIds() {
  const auto& ads = Settings::Get().ads;
  return {.IntrestitialId = ads.interstitialUnitId,
          .BannerId = ads.bannerUnitId,
          .RecBannerId = ads.rectangleBannerUnitId,
          .RewardId = ads.rewardedUnitId,
          .AppOpenId = ads.appOpenUnitId};
}

std::string AppLovinAdsController::GetAdId(AdTypeEnum adType) {
  const AdIdData ids = CurrentDeviceAdIds();
  switch (adType) {
    case AdTypeEnum::Intrestitial: return ids.IntrestitialId;
    case AdTypeEnum::Banner: return ids.BannerId;
    case AdTypeEnum::RecBanner: return ids.RecBannerId;
    case AdTypeEnum::Rewarded: return ids.RewardId;
    case AdTypeEnum::NativeAd: return ids.NativeId;
    case AdTypeEnum::AppOpen: return ids.AppOpenId;
    default: return "unexpected_platform";
  }
}

AdPosition AppLovinAdsController::GetBannerPos(GameBannerAdPosition position) {
  switch (position) {
    case GameBannerAdPosition::Topright: return AdPosition::TopRight;
    case GameBannerAdPosition::Topleft: return AdPosition::TopLeft;
    case GameBannerAdPosition::Middlecenter: return AdPosition::Centered;
    case GameBannerAdPosition::Bottom: return AdPosition::BottomCenter;
    case GameBannerAdPosition::Bottomright: return AdPosition::BottomRight;
    case GameBannerAdPosition::Bottomleft: return AdPosition::BottomLeft;
    // Top lands here, as does any position without a case of its own.
    default: return AdPosition::TopCenter;
  }
}
