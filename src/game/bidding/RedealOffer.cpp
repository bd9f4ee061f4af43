#include "game/bidding/RedealOffer.h"

#include "core/analytics/AnalyticsData.h"
#include "core/bridges/AdService.h"
#include "core/log/PrintLog.h"
#include "core/log/ReportsLog.h"
#include "core/remote/RemoteConfigHelper.h"
#include "platform/Prefs.h"

RedealOffer::RedealOffer(View view) : _view(view) {
  ListenWhileActive(view.button->OnClick, &RedealOffer::RedistributionButtonClicked);
}

void RedealOffer::OnEnable() {
  const int allowed = RemoteConfigHelper::RedistributeCardsTotalCount;
  PrintLog::Log("RedistributeCardsTotalCount: {}", allowed);
  _total = Prefs::GetInt(KEY_REDISTRIBUTION_TOTAL_COUNT, allowed);
  _remaining = Prefs::GetInt(KEY_REDISTRIBUTION_REMAIN_COUNT, allowed);
  DisplayTheRemainingCount();
  _view.button->SetInteractable(true);

  _view.strip->SetActive(false).SetScale({1, 0});
  Tweener opening = Tween(_view.strip).WhileActive();
  opening.Delay(1).Call([this] { _view.strip->SetActive(true); }).ScaleTo(1, 0.25f).With(Ease::InOutSine);
}

void RedealOffer::RedistributionButtonClicked() {
  if (!CanRedistributeCards()) return WatchAd();
  SetRemaining(_remaining - 1);
  OnRedeal.Raise();
}

void RedealOffer::WatchAd() {
  if (SkipWatchingAds) {
    Tween().WhileActive().Delay(2).Call([this] { RewardAdWatched(RewardAdWatchSuccessCallback); });
    return;
  }
  _view.button->SetInteractable(false);
  AdService::ShowRewardAds(*this, {.reloadIfNotLoaded = true, .source = AnalyticsData::FROM_REDISTRIBUTE},
                           [this](bool watched) { RewardAdWatched(watched); });
  ReportsLog::AnalyticsLog("RWD_AD_ATMPT_FROM_REDISTRIBUTE");
}

void RedealOffer::RewardAdWatched(bool success) {
  _view.button->SetInteractable(true);
  if (!success) return PrintLog::Warning("Reward ad failed to watch. Failed to claim the reward");
  SetRemaining(_total);
  // The bid may have been made meanwhile; and with a total of none, the click would ask for ad after ad.
  if (AutoRedistributeOnAdSuccess && IsActive() && CanRedistributeCards()) RedistributionButtonClicked();
}

void RedealOffer::SetRemaining(int remaining) {
  _remaining = remaining;
  Prefs::SetInt(KEY_REDISTRIBUTION_REMAIN_COUNT, remaining);
  DisplayTheRemainingCount();
}

void RedealOffer::DisplayTheRemainingCount() {
  _view.icon->SetSprite(CanRedistributeCards() ? "icons/refresh" : "icons/ad");
  _view.caption->SetText(CanRedistributeCards() ? fmt::format("Change {}/{}", _remaining, _total) : "Watch");
}
