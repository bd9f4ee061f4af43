/*
 * Keeps one offer at a time, with the stored reward action doubling as the sign that it is still
 * unpaid. SetButton fills the offer and its labels, a tap requests an ad, and a watched ad runs
 * the action with the multiplied amount. A tap before the first SetButton or after the payment
 * does nothing.
 */
#include "ads/buttons/RewardMultiplierWithAd.h"

#include "ads/AdsController.h"
#include "core/log/PrintLog.h"
#include "core/log/ReportsLog.h"
#include "core/util/Saturating.h"

RewardMultiplierWithAd::RewardMultiplierWithAd(View view) : _view(view) {
  Listen(view.button->OnClick, &RewardMultiplierWithAd::BtnClicked);
}

void RewardMultiplierWithAd::SetButton(int normalReward, float multiplier,
                                       std::function<void(int)> rewardUserAction, const Sprite& rewardSprite,
                                       const std::string& label, std::string from) {
  // Makes the result of an ad started for the previous offer fail the comparison in BtnClicked.
  ++_offer;
  _from = std::move(from);
  _rewardMultiplier = multiplier;
  // A reward of 250 at 1.5 becomes 375, and this same value is both shown and paid.
  _multipliedRewardValue = Saturating::Cast(multiplier * static_cast<float>(normalReward));
  _rewardUserAction = std::move(rewardUserAction);

  _view.TxtLabel->SetText(label);
  _view.TxtMultiplier->SetText(multiplier > 1 ? fmt::format("{}x\nOffer", multiplier) : "Offer");
  _view.TxtRewardToClaim->SetText(fmt::format("{}  ", _multipliedRewardValue));
  if (!rewardSprite.empty()) _view.RewardImage->SetSprite(rewardSprite);
}

void RewardMultiplierWithAd::BtnClicked() {
  if (!_rewardUserAction) return;
  RewardAdRequest request{.reloadIfNotLoaded = true};
  // The extra analytics and the request's source need a named origin and a real multiplier. At 1
  // the ad is requested without them.
  if (!_from.empty() && _rewardMultiplier > 1) {
    const std::string attempt = std::string(AnalyticsData::REWAARD_AD_ATTEMPT) + AnalyticsData::FOR_2X;
    ReportsLog::AnalyticsLog(attempt);
    ReportsLog::AnalyticsLog(attempt + _from);
    request.source = AnalyticsData::FOR_2X + _from;
  }
  AdsController::ShowRewardAds(*this, request, [this, offer = _offer](bool success) {
    if (offer == _offer) RewardAdWatched(success);
  });
}

void RewardMultiplierWithAd::RewardAdWatched(bool success) {
  // The action is kept, so the player can tap again for the same offer.
  if (!success) return PrintLog::Warning("Reward ad failed to watch. Failed to claim the reward");
  // Emptied before the call, so an action that calls SetButton keeps the new offer it has just
  // set.
  if (const auto pay = std::exchange(_rewardUserAction, {})) pay(_multipliedRewardValue);
}
