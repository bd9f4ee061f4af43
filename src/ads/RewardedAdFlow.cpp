/*
 * Runs a request as a small state machine kept in _show. Show stores the request and TryToShow
 * either hands it to a loaded network or marks it as awaiting a load. The network's events then
 * set its opened and earned flags. An ended request leaves through Finish, directly or by way of
 * Complete, which adds the payout and the pacing. Callbacks can ask for another ad, so code that
 * runs after Finish must not rely on _show.
 */
#include "ads/RewardedAdFlow.h"

#include "ads/AdOverlay.h"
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
// Upper limit on the configured wait: a rule of 40 gives 15, while a rule of 8 stays 8.
constexpr int kRewardAdWaitLoadTimeoutCap = 15;
constexpr float kLateRewardSeconds = 1;

std::string NameOf(RewardAdTypeEnum type) {
  if (type == RewardAdTypeEnum::Default) return "default";
  return type == RewardAdTypeEnum::autoCoinReward ? "autoCoinReward" : "autoGemReward";
}

// A collector takes precedence over the direct change of the balance, so the amount is given
// through one of the two and not both.
void Pay(int amount, ECurrency currency) {
  if (auto* collector = IRewardCollector::Find()) return collector->CollectCurrency(amount, currency);
  Currency::IncreaseCurrency(currency, amount);
}

}  // namespace

RewardedAdFlow::RewardedAdFlow(AdsController& controller, const AdNetworkList& networks, AdPacing& pacing,
                               AdOverlay& overlay)
    : _controller(controller), _networks(networks), _pacing(pacing), _overlay(overlay) {}

// A failed load is logged and nothing more. The waiting request stays, to be ended by a later
// load, by StopWaiting or by the overlay's timeout.
void RewardedAdFlow::AddListenerToTheAdNetwork(AdNetworkInterface& network) {
  Listen(network.OnRewardAdOpened, &RewardedAdFlow::RewardAdOpened);
  Listen(network.OnRewardAdClosed, &RewardedAdFlow::RewardAdClosed);
  Listen(network.OnRewardAdLoaded, &RewardedAdFlow::RewardAdLoaded);
  Listen(network.OnRewardAdLoadFailed, [] { ReportsLog::AnalyticsLog(AnalyticsData::REWARD_AD_FAILED); });
  Listen(network.OnRewardAdRewardSuccess, &RewardedAdFlow::RewardAdSuccessResult);
}

void RewardedAdFlow::Show(const RewardAdRequest& request, AdService::RewardResult finish) {
  // A second request is refused at once and leaves the one under way untouched.
  if (_show) return finish(false);
  _show = Request{request.type, std::move(finish)};
  TryToShow(request.reloadIfNotLoaded);
}

void RewardedAdFlow::StopWaiting() {
  if (_show && !_show->opened) Finish(false);
}

void RewardedAdFlow::TryToShow(bool reloadIfNotLoaded) {
  if (!Device::IsOnline()) {
    Finish(false);
    return _overlay->InformNoInternet(AdTypeEnum::Rewarded);
  }
  const AdRules& rules = _controller->GetAdRule();
  ReportsLog::CrashLog("Reward ad showing of type : " + NameOf(_show->type));
  _overlay->ShowLoadingPanel(std::min(rules.rewardAdWaitLoadTimeout, kRewardAdWaitLoadTimeoutCap),
                             AdTypeEnum::Rewarded, [this] { WaitRanOut(); });
  if (!_show) return;  // A negative wait is over at once.

  auto* network = _networks.Choose(&AdNetworkInterface::IsRewardAdLoaded, rules.adNetworks.rewardAd);
  // Without a loaded network the request stays open. The flag lets RewardAdLoaded try again and
  // makes RewardAdOpened ignore an ad that is not this request's.
  _show->awaitsLoad = !network;
  if (network) {
    _overlay->FullAdIsBeingShown();
    ReportsLog::AnalyticsLog(AnalyticsData::REWAARD_AD_ATTEMPT);
    network->ShowRewardAd();
  } else if (reloadIfNotLoaded || _controller->LoadRewardAdsOnDemandOnly) {
    _controller->LoadRewardAdIfNotLoaded();
  }
}

// The overlay is settled first, since whoever hears the result may ask for the next ad.
void RewardedAdFlow::WaitRanOut() {
  // A forgiven wait goes through Finish and not Complete, so the callback hears true without the
  // watched count, the automatic payout or the pacing update.
  const bool forgiven = _controller->GiveRewardsOnRewardAdWaitTimeOut && Device::IsOnline();
  forgiven ? _overlay->Hide(AdTypeEnum::Rewarded) : _overlay->InformNoInternet(AdTypeEnum::Rewarded);
  Finish(forgiven);
}

void RewardedAdFlow::RewardAdLoaded() {
  const bool ready = _controller->IsRewardAdLoaded();
  // A waiting request takes the fresh ad itself, and the listeners for availability are not told
  // of it. The retry passes false because the load has already come.
  if (ready && _show && _show->awaitsLoad) return TryToShow(false);
  _controller->OnRewardAdsAvailableToView.Raise(ready);
}

void RewardedAdFlow::RewardAdOpened() {
  if (_show && _show->awaitsLoad) return;  // It is the ad of an earlier request, come too late.
  if (_show) _show->opened = true;
  _overlay->Hide(AdTypeEnum::Rewarded);
}

// True merely marks the request as earned, and the result waits for the close. False ends it, but
// a reward already earned still counts: true followed by false completes.
void RewardedAdFlow::RewardAdSuccessResult(bool successfullyWatched) {
  ReportsLog::CrashLog("Reward ad closed ");
  _overlay->ResetFullAdsShowingFlag();
  if (!successfullyWatched) {
    ReportsLog::AnalyticsLog("REWARDED_AD_WATCH_FAILURE");
    _overlay->Hide(AdTypeEnum::Rewarded);
    return _show && _show->earned ? Complete() : Finish(false);
  }
  // A reward that comes before the present ad has opened belongs to an earlier one, which has its result.
  if (_show && _show->opened) _show->earned = true;
  _pacing.ResetAdsLoadingTime(_controller->GetAdRule(), Clock::LocalNow());
  ReportsLog::AnalyticsLog(AnalyticsData::REWARD_AD_SUCCESS);
  RewardAdCounter::IncreaseRewardAdsViewedCount();
  ReportsLog::AnalyticsLog(AnalyticsData::REWARD_AD_SUCCESS);
  ReportsLog::AnalyticsLog(AnalyticsData::REWARD_AD_SUCCESS + AnalyticsData::RewardedAdCalledFrom);
}

void RewardedAdFlow::RewardAdClosed() {
  ReportsLog::CrashLog("Reward ad closed");
  if (!_show || !_show->opened) return;
  if (_show->earned) return Complete();
  // The close can arrive before the reward, so the request stays open for one more second. The
  // callback reads _show unchecked, which holds because Finish cancels this timeout whenever a
  // request ends.
  TaskTimeOut::NewTimeOut(*this, Key_wait_for_rewardAds_succes, kLateRewardSeconds,
                          [this] { _show->earned ? Complete() : RewardAdSuccessResult(false); });
}

void RewardedAdFlow::Complete() {
  // Copied before Finish empties _show. The payout follows the callback, which may already have
  // started another request.
  const RewardAdTypeEnum type = _show->type;
  const AdRules& rules = _controller->GetAdRule();
  UserDataManager::IncrementAdWatched();
  Finish(true);
  if (type == RewardAdTypeEnum::autoCoinReward) Pay(rules.rewardAdGivecoins, ECurrency::coin);
  if (type == RewardAdTypeEnum::autoGemReward) Pay(rules.rewardAdGiveGems, ECurrency::gem);
  _pacing.UpdateNextIntAdLoadTime(rules, Clock::LocalNow());
}

void RewardedAdFlow::Finish(bool watched) {
  TaskTimeOut::Cancel(Key_wait_for_rewardAds_succes);
  // _show is emptied before the callback runs, so the callback can call Show again without being
  // refused. With no request this does nothing.
  if (const auto show = std::exchange(_show, std::nullopt)) show->finish(watched);
}
