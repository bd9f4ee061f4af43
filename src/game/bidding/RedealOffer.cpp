/*
 * Spends a re-deal when one is left and raises OnRedeal, or else asks for an ad to refill the
 * count. CanRedistributeCards chooses between the two paths and also picks the icon and caption. A
 * successful ad can run the click again, which spends the refill at once.
 */
#include "game/bidding/RedealOffer.h"

#include "core/analytics/AnalyticsData.h"
#include "core/log/PrintLog.h"
#include "core/remote/RemoteConfigHelper.h"

RedealOffer::RedealOffer(View view)
    : redeals({KEY_REDISTRIBUTION_REMAIN_COUNT, KEY_REDISTRIBUTION_TOTAL_COUNT,
               &RemoteConfigHelper::RedistributeCardsTotalCount, AnalyticsData::FROM_REDISTRIBUTE}),
      _view(view) {
  ListenWhileActive(view.button->OnClick, &RedealOffer::RedistributionButtonClicked);
}

void RedealOffer::OnEnable() {
  PrintLog::Log("RedistributeCardsTotalCount: {}", RemoteConfigHelper::RedistributeCardsTotalCount);
  DisplayTheRemainingCount();
  _view.button->SetInteractable(true);

  HideRedistributionAllowPanel();
  // The strip starts flat and hidden on every enabling, and opens after a second.
  _view.strip->SetScale({1, 0});
  Tweener opening = Tween(_view.strip).WhileActive();
  opening.Delay(1).Call([this] { _view.strip->SetActive(true); }).ScaleTo(1, 0.25f).With(Ease::InOutSine);
}

void RedealOffer::RedistributionButtonClicked() {
  if (CanRedistributeCards()) {
    redeals.Spend();
    OnRedeal.Raise();
  } else {
    // Blocks a second request while the ad is pending; RewardAdWatched frees the button whether or
    // not the ad succeeded.
    _view.button->SetInteractable(false);
    redeals.RefillByAd(*this, [this](bool refilled) { RewardAdWatched(refilled); });
  }
}

void RedealOffer::RewardAdWatched(bool success) {
  _view.button->SetInteractable(true);
  DisplayTheRemainingCount();
  // The bid may have been made meanwhile.
  if (success && AutoRedistributeOnAdSuccess && IsActive()) RedistributionButtonClicked();
}

void RedealOffer::DisplayTheRemainingCount() {
  _view.icon->SetSprite(CanRedistributeCards() ? "icons/refresh" : "icons/ad");
  _view.caption->SetText(
      CanRedistributeCards() ? fmt::format("Change {}/{}", redeals.Remaining(), redeals.Total()) : "Watch");
}
