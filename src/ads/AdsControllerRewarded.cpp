// Rewarded ads. One is under way at a time, and every path ends in FinishRewardAd.
#include "ads/AdsController.h"
#include "ads/RewardAdCounter.h"
#include "core/log/ReportsLog.h"
#include "core/timers/TaskTimeOut.h"
#include "platform/Device.h"
#include "player/currency/Currency.h"
#include "player/profile/UserDataManager.h"
#include "player/rewards/IRewardCollector.h"

namespace {

constexpr auto Key_wait_for_rewardAds_succes = "Key_wait_for_reward_ads_success_callback";
// Upper bound for the remote wait: 40 seconds become 15, and the default 7 stays 7.
constexpr int kRewardAdWaitLoadTimeoutCap = 15;
constexpr float kLateRewardSeconds = 1;

std::string NameOf(RewardAdTypeEnum type) {
  if (type == RewardAdTypeEnum::Default) return "default";
  return type == RewardAdTypeEnum::autoCoinReward ? "autoCoinReward" : "autoGemReward";
}

// A collector, if there is one, takes over the payment; otherwise the balance is raised directly.
// It is one or the other, so the amount is not paid twice.
void Pay(int amount, ECurrency currency) {
  if (auto* collector = IRewardCollector::Find()) return collector->CollectCurrency(amount, currency);
  Currency::IncreaseCurrency(currency, amount);
}

}  // namespace

bool AdsController::IsRewardAdLoaded(bool anyAd) const {
  const auto& name = _adRules.adNetworks.rewardAd;
  const auto* ready = Choose(&AdNetworkInterface::IsRewardAdLoaded, name);
  return ready && (anyAd || ready->AdNetwork() == name);
}

void AdsController::LoadRewardAdIfNotLoaded() {
  for (const auto& network : _adNetworksInUse) network->LoadRewardAdIfNotLoaded();
}

bool AdsController::IsRewardAdsLimitReached() const {
  return RewardAdCounter::ViewedToday() >= _adRules.rewardedAdsLimitPerDay;
}

int AdsController::GetCurrencyForAdReward(ECurrency currency) {
  CurrencyType = currency;
  return _adRules.RewardFor(currency);
}

void AdsController::StartRewardAd(const RewardAdRequest& request, RewardResult finish) {
  // A second request is answered with false at once and leaves the one under way untouched.
  if (_rewardShow) return finish(false);
  // Stored before the attempt, because TryRewardAd and the event handlers work on _rewardShow.
  _rewardShow = RewardShow{request.type, std::move(finish)};
  TryRewardAd(request.reloadIfNotLoaded);
}

// Makes one attempt for the stored request. StartRewardAd makes the first, and RewardAdLoaded
// repeats it when an ad arrives for a request that had none.
void AdsController::TryRewardAd(bool reloadIfNotLoaded) {
  if (!Device::IsOnline()) {
    _adTypeShowing = AdTypeEnum::Rewarded;
    FinishRewardAd(false);
    HideLoadingPanel();
    return InformNoInternet();
  }
  ReportsLog::CrashLog("Reward ad showing of type : " + NameOf(_rewardShow->type));
  ShowLoadingPanel(std::min(_adRules.rewardAdWaitLoadTimeout, kRewardAdWaitLoadTimeoutCap),
                   AdTypeEnum::Rewarded);
  if (!_rewardShow) return;  // A negative wait is over at once.

  auto* network = Choose(&AdNetworkInterface::IsRewardAdLoaded, _adRules.adNetworks.rewardAd);
  // Marks whether the request still needs a load. RewardAdLoaded retries only while this is set,
  // and RewardAdOpened ignores ads that open meanwhile.
  _rewardShow->awaitsLoad = !network;
  if (network) {
    FullAdIsBeingShown();
    ReportsLog::AnalyticsLog(AnalyticsData::REWAARD_AD_ATTEMPT);
    network->ShowRewardAd();
  } else if (reloadIfNotLoaded || LoadRewardAdsOnDemandOnly) {
    // With neither flag set no load is requested, and the request relies on one that is already on
    // its way.
    LoadRewardAdIfNotLoaded();
  }
}

void AdsController::RewardAdLoaded() {
  const bool ready = IsRewardAdLoaded();
  // The retry passes false so that it does not by itself ask for yet another load.
  if (ready && _rewardShow && _rewardShow->awaitsLoad) return TryRewardAd(false);
  OnRewardAdsAvailableToView.Raise(ready);
}

void AdsController::RewardAdOpened() {
  // An ad that opens while the request still waits for a load is not its own, so it must not count
  // as opened.
  if (_rewardShow && !_rewardShow->awaitsLoad) _rewardShow->opened = true;
  HideLoadingPanel();
}

// True only notes the reward; the request is finished when the ad closes. False ends it now, yet a
// reward already earned still counts as watched.
void AdsController::RewardAdSuccessResult(bool successfullyWatched) {
  ReportsLog::CrashLog("Reward ad closed ");
  ResetFullAdsShowingFlag();
  if (!successfullyWatched) {
    ReportsLog::AnalyticsLog("REWARDED_AD_WATCH_FAILURE");
    if (_rewardShow) _rewardShow->opened = true;  // The wait is over, so the overlay may go.
    HideLoadingPanel();
    return _rewardShow && _rewardShow->earned ? CompleteRewardAd() : FinishRewardAd(false);
  }

  // A reward that comes before the present ad has opened belongs to an earlier one, which has its result.
  if (_rewardShow && _rewardShow->opened) _rewardShow->earned = true;
  // The waits and the daily count move on even when the reward matches no present request, since
  // an ad was watched all the same.
  _pacing.ResetAdsLoadingTime(_adRules, Clock::LocalNow());
  ReportsLog::AnalyticsLog(AnalyticsData::REWARD_AD_SUCCESS);
  RewardAdCounter::IncreaseRewardAdsViewedCount();
  ReportsLog::AnalyticsLog(AnalyticsData::REWARD_AD_SUCCESS);
  ReportsLog::AnalyticsLog(AnalyticsData::REWARD_AD_SUCCESS + AnalyticsData::RewardedAdCalledFrom);
}

void AdsController::RewardAdClosed() {
  ReportsLog::CrashLog("Reward ad closed");
  if (!_rewardShow || !_rewardShow->opened) return;
  if (_rewardShow->earned) return CompleteRewardAd();
  // The close may come before the reward. A reward 0.4 seconds after it sets earned, and the check
  // at one second completes the request; without one, it ends as not watched.
  TaskTimeOut::NewTimeOut(*this, Key_wait_for_rewardAds_succes, kLateRewardSeconds, [this] {
    // FinishRewardAd cancels this time-out when it empties _rewardShow, so the request is still
    // there when this runs.
    _rewardShow->earned ? CompleteRewardAd() : RewardAdSuccessResult(false);
  });
}

void AdsController::CompleteRewardAd() {
  // Copied first because FinishRewardAd empties _rewardShow.
  const RewardAdTypeEnum type = _rewardShow->type;
  UserDataManager::IncrementAdWatched();
  // The callback hears true before any payment. The Default type is paid nothing here, so its
  // reward is up to the callback.
  FinishRewardAd(true);
  if (type == RewardAdTypeEnum::autoCoinReward) Pay(_adRules.rewardAdGivecoins, ECurrency::coin);
  if (type == RewardAdTypeEnum::autoGemReward) Pay(_adRules.rewardAdGiveGems, ECurrency::gem);
  _pacing.UpdateNextIntAdLoadTime(_adRules, Clock::LocalNow());
}

void AdsController::FinishRewardAd(bool watched) {
  TaskTimeOut::Cancel(Key_wait_for_rewardAds_succes);
  // The request is taken out before its callback runs. The callback can therefore start a new one,
  // and a second call here finds nothing, which keeps the result to one per request.
  if (const auto show = std::exchange(_rewardShow, std::nullopt)) show->finish(watched);
}
