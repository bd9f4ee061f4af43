/*
 * Runs interstitials, banners and app-open ads over a list of networks and hands rewarded requests
 * to RewardedAdFlow. Init starts the networks one by one, with their events wired to handlers that
 * update the overlay and the pacing and tell the game. An interstitial takes two steps: a
 * CanShowAdsAt query checks the rule and records the action, then ShowInterstitialAds checks that
 * action again, picks a network and puts up the loading panel. The kinds of ad share one overlay,
 * so handlers name the kind they mean to hide.
 */
#include "ads/AdsController.h"

#include "ads/AdOverlay.h"
#include "ads/AppFocusInformer.h"
#include "ads/RewardAdCounter.h"
#include "ads/RewardedAdFlow.h"
#include "core/log/PrintLog.h"
#include "core/log/ReportsLog.h"
#include "core/remote/RemoteConfigHelper.h"
#include "core/state/Sessions.h"
#include "core/timers/TaskCancellation.h"
#include "core/timers/TaskTimeOut.h"
#include "platform/Platform.h"
#include "player/profile/Profile.h"

namespace {

constexpr auto Key_ad_initialization = "Key_ads_initialization";
constexpr float TimeoutForInterstitialAd = 3;
constexpr float kSecondsBetweenNetworks = 3, kAppOpenWaitSeconds = 5;
constexpr float kLongestCloseButtonDelay = 15;

}  // namespace

// Members initialise in the order of their declaration, so _overlay must stay declared before
// _rewarded, whose construction dereferences it.
AdsController::AdsController(LoadingPanel& adLoadingPanel)
    : _overlay(GetNode().Attach<AdOverlay>(adLoadingPanel)),
      _rewarded(GetNode().Attach<RewardedAdFlow>(*this, _adNetworksInUse, _pacing, *_overlay)) {}

void AdsController::AddNetwork(AdNetworkInterface& network) { _adNetworksInUse.emplace_back(network); }

void AdsController::Start() {
  Listen(RemoteConfigHelper::ActionConfigDataUpdated, &AdsController::RemoteDataFetched);
  // The direct call picks up values that were fetched before the listener was in place.
  RemoteDataFetched();
}

void AdsController::OnDestroy() { TaskTimeOut::CancelAll(); }

void AdsController::RemoteDataFetched() {
  // An incomplete fetch may still have changed some rules, but it leaves the waits alone. A
  // complete one restarts all four from now, replacing those set after an earlier ad.
  if (_adRules.TakeOverRemoteValues()) _pacing.SetInitialNextIntAdsTime(_adRules, Clock::LocalNow());
}

void AdsController::Init() {
  // The exchange sets the flag and returns its old value, so a second call neither listens for
  // focus nor starts the networks again.
  if (std::exchange(_init, true)) return;
  Listen(AppFocusInformer::OnApplicationFocusChanged, [this](AppFocusInformer::AppFocusStatus status) {
    if (status == AppFocusInformer::AppFocusStatus::ForeGround) ShowAppOpenAd();
  });
  Run(StartNetworks());
}

// Starts the networks in list order, three seconds apart: three of them begin at about 0, 3 and 6
// seconds. The size is read again on each pass, so a network added during a wait still gets its
// turn. An exception ends the loop, and the networks after the failing one are not started.
Sequence AdsController::StartNetworks() {
  const auto token = TaskCancellation::New(Key_ad_initialization);
  try {
    for (std::size_t i = 0; i < _adNetworksInUse.size() && !token.IsCancelled(); ++i) {
      // Listening comes before InitializeAd so that events raised during the initialization are
      // not missed.
      AddListenerToTheAdNetwork(*_adNetworksInUse[i]);
      _adNetworksInUse[i]->InitializeAd();
      co_await Seconds(kSecondsBetweenNetworks);
    }
  } catch (const std::exception& failure) {
    // Running out of memory is passed on; other standard exceptions are only logged, and the game
    // goes on without the remaining networks.
    if (IsOutOfMemory(std::current_exception())) throw;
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

  // The rewarded events belong to RewardedAdFlow, which wires them itself.
  _rewarded->AddListenerToTheAdNetwork(network);
  Listen(network.OnAppOpenAdOpened, &AdsController::AppOpenAdsBeingShown);
  Listen(network.OnAppOpenAdClosed, [this] { AppOpenAdClosed(true); });
  // A failed show takes the same way out as a close, but with false, so that it does not restart
  // the waits.
  Listen(network.OnAppOpenShowFailed, [this] { AppOpenAdClosed(false); });
}

// For an interstitial or an app-open ad.
void AdsController::AwaitAd(float timeout, AdTypeEnum adShowing) {
  _rewarded->StopWaiting();  // The overlay has one time-out, and that request is about to lose it.
  _overlay->FullAdIsBeingShown();
  _overlay->ShowLoadingPanel(timeout, adShowing, [this, adShowing] {
    // Runs when the wait is over. The flag decides whether the overlay just goes away or tells the
    // player about the connection.
    GiveRewardsOnRewardAdWaitTimeOut ? _overlay->Hide(adShowing) : _overlay->InformNoInternet(adShowing);
    // Raised after an app-open wait too, so listeners can hear false without having asked for an
    // interstitial.
    OnInterstitialAdClosed.Raise(false);
  });
}

bool AdsController::IsFullAdsShowing() const { return _overlay->IsFullAdsShowing(); }

// Interstitials

bool AdsController::IsIntAdsIntervalUpForAction(GameActionsEnum action) const {
  const AdPacing::Progress progress{Sessions::SessionCount(),
                                    Profile::GetPlayerTotalStats(EPlayerStats::games_started),
                                    Profile::GetPlayerTotalStats(EPlayerStats::games_won)};
  return _pacing.AllowsInterstitial(_adRules, action, progress, Clock::LocalNow());
}

bool AdsController::CanShowAdsAtGameStart() { return CanShowAdsAt(GameActionsEnum::game_start); }

bool AdsController::CanShowAdsAt(GameActionsEnum action) {
  if (!IsIntAdsIntervalUpForAction(action)) return false;
  // Recorded before the check for a loaded ad, so it stays set even when the answer is false.
  // ShowInterstitialAds tests the rule of this action, not one passed to it.
  TavrinConstants::LastGameAction = action;
  if (action == GameActionsEnum::game_start)
    TavrinConstants::AdNetworkToShowInTransition = _adRules.adNetworks.start;
  return IsAnyInterstitialAdsLoaded();
}

bool AdsController::IsAnyInterstitialAdsLoaded() {
  return _adNetworksInUse.Choose(&AdNetworkInterface::IsInterstitialAdLoaded);
}

void AdsController::LoadInterstitialAdsIfNotLoaded() {
  for (const auto& network : _adNetworksInUse) network->LoadInterstitialAdIfNotLoaded(false);
}

// Leads either to AwaitAd and a network's show call or to OnInterstitialAdClosed with false, so a
// caller that waits for that event before moving on is not left hanging by a refusal.
void AdsController::ShowInterstitialAds(const std::string& network, bool forRoundComplete) {
  ReportsLog::AnalyticsLog("INTERSTITIAL_AD_CALLED");
  const auto refuse = [](const char* reason) {
    OnInterstitialAdFailedToLoad.Raise(reason);
    OnInterstitialAdClosed.Raise(false);
  };
  // The first request before Init starts the networks but is itself refused, since no ad can be
  // ready yet.
  if (!_init) {
    Init();
    return refuse("ads is not initialized");
  }
  if (!IsIntAdsIntervalUpForAction(TavrinConstants::LastGameAction))
    return refuse("time interval for interstitial ad is not complete yet.");

  // The given name is a preference: another network with a loaded ad may be chosen instead. The
  // round variant asks a different readiness question, which must match the show call at the end.
  auto* chosen =
      _adNetworksInUse.Choose(forRoundComplete ? &AdNetworkInterface::IsInterstitialAdLoadedForRound
                                               : &AdNetworkInterface::IsInterstitialAdLoaded,
                              network);
  if (!chosen) {
    OnInterstitialAdClosed.Raise(false);
    // Without the on-demand flag no load is requested here; the request simply ends.
    if (LoadInterstitialAdsOnDemandOnly) LoadInterstitialAdsIfNotLoaded();
    return;
  }
  // Logged only when the preferred network was the one chosen, not a fallback.
  if (chosen->AdNetwork() == network)
    ReportsLog::AnalyticsLog("interstitial_ad_showing", "adnetwork", network);
  // The panel goes up before the show call because the opened event takes it down. In the other
  // order, an ad that opened at once would have its panel put up afterwards.
  AwaitAd(TimeoutForInterstitialAd, AdTypeEnum::Intrestitial);
  forRoundComplete ? chosen->ShowInterstitialAdForRound() : chosen->ShowInterstitialAd();
}

void AdsController::InterstitialAdOpened() {
  _overlay->Hide(AdTypeEnum::Intrestitial);
  OnInterstitialAdOpened.Raise();
}

void AdsController::InterstitialAdClosed() {
  ReportsLog::AnalyticsLog(AnalyticsData::INTERSTITIAL_AD_CLOSED);
  _overlay->ResetFullAdsShowingFlag();
  _overlay->Hide(AdTypeEnum::Intrestitial);
  // The waits restart before the event goes out, so a listener that asks for another ad at once
  // meets the new times. With the default gap of 60, an ad closed at 12:00:00 holds back the
  // app-open ad until after 12:01:00.
  _pacing.ResetAdsLoadingTime(_adRules, Clock::LocalNow());
  OnInterstitialAdClosed.Raise(true);
}

void AdsController::InterstitialAdFailedToLoad(const std::string& failedReason) {
  // Listeners hear the close with false first and the reason second, the reverse of a refusal in
  // ShowInterstitialAds.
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
  if (_overlay->BelongsTo(AdTypeEnum::Intrestitial)) {
    _overlay->ResetFullAdsShowingFlag();
    _overlay->Hide(AdTypeEnum::Intrestitial);
  }
  // Sent whichever ad owns the overlay, so a failed background load reaches listeners as well.
  OnInterstitialAdClosed.Raise(false);
}

// Rewarded ads

void AdsController::StartRewardAd(const RewardAdRequest& request, RewardResult finish) {
  _rewarded->Show(request, std::move(finish));
}

bool AdsController::IsRewardAdLoaded(bool anyAd) const {
  const auto& name = _adRules.adNetworks.rewardAd;
  // If only a network other than the preferred one is ready, the result is true with anyAd and
  // false without it.
  const auto* ready = _adNetworksInUse.Choose(&AdNetworkInterface::IsRewardAdLoaded, name);
  return ready && (anyAd || ready->AdNetwork() == name);
}

void AdsController::LoadRewardAdIfNotLoaded() {
  for (const auto& network : _adNetworksInUse) network->LoadRewardAdIfNotLoaded();
}

bool AdsController::IsRewardAdsLimitReached() const {
  // At the default limit of 50, the 50th ad of the day can still be offered and the 51st cannot.
  return RewardAdCounter::ViewedToday() >= _adRules.rewardedAdsLimitPerDay;
}

int AdsController::GetCurrencyForAdReward(ECurrency currency) {
  CurrencyType = currency;
  // Gems have their own amount, 10 by default; any other currency gets the coin amount, 200 by
  // default.
  return _adRules.RewardFor(currency);
}

// Banners

std::string AdsController::NetworkOrDefault(const std::string& name) const {
  return name.empty() ? NameOf(_defaultAdNetworkTypeEnum) : name;
}

void AdsController::ShowBannerAd(GameBannerAdPosition position) {
  // Hiding on all networks first keeps a banner of one network from staying up beside that of
  // another. It also clears CanShowBannerAd, which stays false if the rule forbids banners.
  HideBannerAd();
  // TakeOverRemoteValues does not touch this rule; it changes through SetAdRule.
  if (!_adRules.adPlacements.banner.show) return;
  // Set before a network is chosen, so it means that a banner is allowed, not that one is visible.
  CanShowBannerAd = true;
  const auto name = NetworkOrDefault(_adRules.adNetworks.bannerAd);
  if (auto* network = _adNetworksInUse.Choose(&AdNetworkInterface::IsBannerAdLoaded, name))
    network->ShowBannerAd(position);
}

void AdsController::HideBannerAd() {
  CanShowBannerAd = false;
  for (const auto& network : _adNetworksInUse) network->HideBannerAd();
}

bool AdsController::IsRecBannerAdLoaded() const {
  // A loaded banner counts only while its rule allows showing it.
  return _adRules.adPlacements.rec_banner.show &&
         _adNetworksInUse.Choose(&AdNetworkInterface::IsRecBannerAdLoaded);
}

void AdsController::ShowRecBannerAd(GameBannerAdPosition position) {
  HideRecBannerAd();
  if (!_adRules.adPlacements.rec_banner.show) return;
  const auto name = NetworkOrDefault(_adRules.adNetworks.rec_banner);
  if (auto* network = _adNetworksInUse.Choose(&AdNetworkInterface::IsRecBannerAdLoaded, name))
    network->ShowRecBannerAd(position);
}

void AdsController::HideRecBannerAd() {
  for (const auto& network : _adNetworksInUse) network->HideRecBannerAd();
}

// That button is the only way on to the next round, so no remote value may keep it away for long.
float AdsController::GetRecBannerCloseButtonDelay() const {
  // A remote delay of 40 becomes 15, while one of 5 stays 5.
  return std::min(_adRules.adPlacements.rec_banner.delay_close_btn, kLongestCloseButtonDelay);
}

// App-open ads

void AdsController::ShowAppOpenAd() {
  // Refuses while the gap after the last full-screen ad runs, while such an ad is up, and while a
  // rewarded request is under way, whose wait AwaitAd would otherwise stop.
  if (!IsInterstitialAdsTimeGapUp() || IsFullAdsShowing() || _rewarded->IsUnderWay()) return;
  if (auto* network = _adNetworksInUse.Choose(&AdNetworkInterface::IsAppOpenAdLoaded))
    network->ShowAppOpenAds();
}

// Called from the network's opened event, so the overlay goes up after the ad opens, not before
// the show call as for an interstitial.
void AdsController::AppOpenAdsBeingShown() { AwaitAd(kAppOpenWaitSeconds, AdTypeEnum::AppOpen); }

void AdsController::AppOpenAdClosed(bool adWasShown) {
  // An ad that failed to show costs the player nothing, so the waits keep their old times.
  if (adWasShown) _pacing.ResetAdsLoadingTime(_adRules, Clock::LocalNow());
  _overlay->ResetFullAdsShowingFlag(true);
  _overlay->Hide(AdTypeEnum::AppOpen);
}
