// Start-up, the loading overlay and interstitials. The other formats have files of their own.
#include "ads/AdsController.h"

#include "ads/AppFocusInformer.h"
#include "core/log/PrintLog.h"
#include "core/log/ReportsLog.h"
#include "core/remote/RemoteConfigHelper.h"
#include "core/state/Sessions.h"
#include "core/timers/TaskCancellation.h"
#include "core/timers/TaskTimeOut.h"
#include "platform/Device.h"
#include "player/profile/Profile.h"
#include "ui/widgets/LoadingPanel.h"

namespace {

constexpr auto Key_ad_initialization = "Key_ads_initialization";
constexpr auto Key_full_ads_showing_timeOut = "full_ad_is_being_shown";
constexpr auto Key_loading_panel_ad_timeout = "ad_loading_timeOut_interstitial";
constexpr float TimeoutForInterstitialAd = 3;
constexpr float kSecondsBetweenNetworks = 3, kFullAdAfterglowSeconds = 3;

}  // namespace

AdsController::AdsController(LoadingPanel& adLoadingPanel) : _adLoadingPanel(adLoadingPanel) {}

void AdsController::AddNetwork(AdNetworkInterface& network) { _adNetworksInUse.emplace_back(network); }

void AdsController::Start() {
  Listen(RemoteConfigHelper::ActionConfigDataUpdated, &AdsController::RemoteDataFetched);
  RemoteDataFetched();
}

void AdsController::OnDestroy() { TaskTimeOut::CancelAll(); }

void AdsController::RemoteDataFetched() {
  if (_adRules.TakeOverRemoteValues()) _pacing.SetInitialNextIntAdsTime(_adRules, Clock::LocalNow());
}

void AdsController::Init() {
  if (std::exchange(_init, true)) return;
  Listen(AppFocusInformer::OnApplicationFocusChanged, [this](AppFocusInformer::AppFocusStatus status) {
    if (status == AppFocusInformer::AppFocusStatus::ForeGround) ShowAppOpenAd();
  });
  Run(StartNetworks());
}

Sequence AdsController::StartNetworks() {
  const auto token = TaskCancellation::New(Key_ad_initialization);
  try {
    for (std::size_t i = 0; i < _adNetworksInUse.size() && !token.IsCancelled(); ++i) {
      AddListenerToTheAdNetwork(*_adNetworksInUse[i]);
      _adNetworksInUse[i]->InitializeAd();
      co_await Seconds(kSecondsBetweenNetworks);
    }
  } catch (const std::exception& failure) {
    PrintLog::Error("failed to initialize the ads {}", failure.what());
  }
  if (!token.IsCancelled()) TaskCancellation::CancelTheToken(Key_ad_initialization);
}

void AdsController::AddListenerToTheAdNetwork(AdNetworkInterface& network) {
  Listen(network.OnInterstitialAdOpened, &AdsController::InterstitialAdOpened);
  Listen(network.OnInterstitialAdClosed, &AdsController::InterstitialAdClosed);
  Listen(network.OnInterstitialAdShowFailed, &AdsController::InterstitialAdFailedToShow);
  Listen(network.OnInterstitialAdLoadFailed, &AdsController::InterstitialAdFailedToLoad);

  Listen(network.OnBannerAdLoaded, [] { PrintLog::Log("Banner loaded"); });
  Listen(network.OnBannerAdFailedToLoad, [] { PrintLog::Log("Banner failed to load"); });
  Listen(network.OnBannerBeingShown, [this](bool shown) { _bannerIsBeingShown = shown; });
  Listen(network.OnRecBannerAdLoaded, [] { PrintLog::Log("Rectangle banner loaded"); });
  Listen(network.OnRecBannerAdFailedToLoad, [] { PrintLog::Log("Rectangle banner failed to load"); });
  Listen(network.OnRecBannerBeingShown, [this](bool shown) { _recBannerIsBeingShown = shown; });

  Listen(network.OnRewardAdOpened, &AdsController::RewardAdOpened);
  Listen(network.OnRewardAdClosed, &AdsController::RewardAdClosed);
  Listen(network.OnRewardAdLoaded, &AdsController::RewardAdLoaded);
  Listen(network.OnRewardAdLoadFailed, [] { ReportsLog::AnalyticsLog(AnalyticsData::REWARD_AD_FAILED); });
  Listen(network.OnRewardAdRewardSuccess, &AdsController::RewardAdSuccessResult);

  Listen(network.OnAppOpenAdOpened, &AdsController::AppOpenAdsBeingShown);
  Listen(network.OnAppOpenAdClosed, [this] { AppOpenAdClosed(true); });
  Listen(network.OnAppOpenShowFailed, [this] { AppOpenAdClosed(false); });
}

AdNetworkInterface* AdsController::Choose(Readiness isReady, std::string_view name) const {
  AdNetworkInterface* first = nullptr;
  for (const auto& network : _adNetworksInUse) {
    if (!((*network).*isReady)()) continue;
    if (network->AdNetwork() == name) return network.Get();
    if (!first) first = network.Get();
  }
  return first;
}

void AdsController::ResetFullAdsShowingFlag(bool force) {
  if (_fullAdIsBeingShown && !force)
    return TaskTimeOut::NewTimeOut(*this, Key_full_ads_showing_timeOut, kFullAdAfterglowSeconds,
                                   [this] { _fullAdIsBeingShown = false; });
  _fullAdIsBeingShown = false;
  TaskTimeOut::Cancel(Key_full_ads_showing_timeOut);
}

void AdsController::ShowLoadingPanel(float timeout, AdTypeEnum adShowing) {
  // There is one time-out, so a rewarded ad that loses it would never get its result.
  if (adShowing != AdTypeEnum::Rewarded && IsRewardAdAwaited()) FinishRewardAd(false);
  _adTypeShowing = adShowing;
  _adLoadingPanel->ShowLoadingPanel(true, "Loading Ads");
  TaskTimeOut::NewTimeOut(*this, Key_loading_panel_ad_timeout, timeout, [this] { LoadingPanelTimeout(); });
}

// News of any other ad leaves the wait for a rewarded one alone.
void AdsController::HideLoadingPanel() {
  if (IsRewardAdAwaited()) return;
  _adLoadingPanel->ShowLoadingPanel(false);
  TaskTimeOut::Cancel(Key_loading_panel_ad_timeout);
}

void AdsController::LoadingPanelTimeout() {
  const bool rewarded = _adTypeShowing == AdTypeEnum::Rewarded;
  const bool forgiven = GiveRewardsOnRewardAdWaitTimeOut && (!rewarded || Device::IsOnline());
  ResetFullAdsShowingFlag();
  // The overlay is settled first, since whoever hears the result may ask for the next ad.
  if (forgiven) {
    _adLoadingPanel->ShowLoadingPanel(false);
  } else {
    InformNoInternet();
  }
  if (rewarded) return FinishRewardAd(forgiven);
  OnInterstitialAdClosed.Raise(false);
}

void AdsController::InformNoInternet() { _adLoadingPanel->ShowNoInternetMessage(true); }

bool AdsController::IsIntAdsIntervalUpForAction(GameActionsEnum action) const {
  const AdPacing::Progress progress{Sessions::SessionCount(),
                                    Profile::GetPlayerTotalStats(EPlayerStats::games_started),
                                    Profile::GetPlayerTotalStats(EPlayerStats::games_won)};
  return _pacing.AllowsInterstitial(_adRules, action, progress, Clock::LocalNow());
}

bool AdsController::CanShowAdsAtGameStart() { return CanShowAdsAt(GameActionsEnum::game_start); }

bool AdsController::CanShowAdsAt(GameActionsEnum action) {
  if (!IsIntAdsIntervalUpForAction(action)) return false;
  TavrinConstants::LastGameAction = action;
  if (action == GameActionsEnum::game_start)
    TavrinConstants::AdNetworkToShowInTransition = _adRules.adNetworks.start;
  return IsAnyInterstitialAdsLoaded();
}

bool AdsController::IsAnyInterstitialAdsLoaded() {
  return Choose(&AdNetworkInterface::IsInterstitialAdLoaded);
}

void AdsController::LoadInterstitialAdsIfNotLoaded() {
  for (const auto& network : _adNetworksInUse) network->LoadInterstitialAdIfNotLoaded(false);
}

void AdsController::ShowInterstitialAds(const std::string& network, bool forRoundComplete) {
  ReportsLog::AnalyticsLog("INTERSTITIAL_AD_CALLED");
  const auto refuse = [](const char* reason) {
    OnInterstitialAdFailedToLoad.Raise(reason);
    OnInterstitialAdClosed.Raise(false);
  };
  if (!_init) {
    Init();
    return refuse("ads is not initialized");
  }
  if (!IsIntAdsIntervalUpForAction(TavrinConstants::LastGameAction))
    return refuse("time interval for interstitial ad is not complete yet.");

  auto* chosen = Choose(forRoundComplete ? &AdNetworkInterface::IsInterstitialAdLoadedForRound
                                         : &AdNetworkInterface::IsInterstitialAdLoaded,
                        network);
  if (!chosen) {
    OnInterstitialAdClosed.Raise(false);
    if (LoadInterstitialAdsOnDemandOnly) LoadInterstitialAdsIfNotLoaded();
    return;
  }
  if (chosen->AdNetwork() == network)
    ReportsLog::AnalyticsLog("interstitial_ad_showing", "adnetwork", network);
  FullAdIsBeingShown();
  ShowLoadingPanel(TimeoutForInterstitialAd, AdTypeEnum::Intrestitial);
  forRoundComplete ? chosen->ShowInterstitialAdForRound() : chosen->ShowInterstitialAd();
}

// The afterglow of an earlier ad must not clear the flag under this one.
void AdsController::FullAdIsBeingShown() {
  TaskTimeOut::Cancel(Key_full_ads_showing_timeOut);
  _fullAdIsBeingShown = true;
}

void AdsController::InterstitialAdOpened() {
  HideLoadingPanel();
  OnInterstitialAdOpened.Raise();
}

void AdsController::InterstitialAdClosed() {
  ReportsLog::AnalyticsLog(AnalyticsData::INTERSTITIAL_AD_CLOSED);
  ResetFullAdsShowingFlag();
  HideLoadingPanel();
  _pacing.ResetAdsLoadingTime(_adRules, Clock::LocalNow());
  OnInterstitialAdClosed.Raise(true);
}

void AdsController::InterstitialAdFailedToLoad(const std::string& failedReason) {
  InterstitialAdFailed();
  OnInterstitialAdFailedToLoad.Raise(failedReason);
  ReportsLog::AnalyticsLog(AnalyticsData::INTERSTITIAL_AD_FAILED_TO_LOAD);
}

void AdsController::InterstitialAdFailedToShow(const std::string& reason) {
  InterstitialAdFailed();
  OnInterstitialAdFailedToShow.Raise(reason);
  ReportsLog::AnalyticsLog(AnalyticsData::INTERSTITIAL_AD_FAILED_TO_SHOW);
}

// Loads also fail in the background, while the overlay belongs to another kind of ad.
void AdsController::InterstitialAdFailed() {
  if (_adTypeShowing == AdTypeEnum::Intrestitial) {
    ResetFullAdsShowingFlag();
    HideLoadingPanel();
  }
  OnInterstitialAdClosed.Raise(false);
}
