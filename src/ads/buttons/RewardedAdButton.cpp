/*
 * Combines two inputs into the look of one button: whether the controller has an ad, and whether a
 * saved countdown is still running. Both meet in ShowAdsAvailability, after which SetTimerChange
 * overwrites the label as the countdown ticks. A tap either asks for the free rewards or requests
 * an ad whose type tells the ads code which currency to pay.
 */
#include "ads/buttons/RewardedAdButton.h"

#include "ads/AdsController.h"
#include "core/format/DateAndTimeHelper.h"
#include "core/format/NumberFormatter.h"
#include "core/format/Text.h"
#include "core/log/PrintLog.h"
#include "core/timers/CountDownTimer.h"
#include "core/util/Saturating.h"

namespace {

constexpr auto KEY_REWARD_ADS = "Key_reward_ads_timer";

bool IsAdReady() {
  const auto* ads = AdsController::GetInstance();
  return ads && ads->IsRewardAdLoaded();
}

}  // namespace

RewardedAdButton::RewardedAdButton(View view, Options options)
    : _view(view), _options(std::move(options)), _rewardAdsTimer(GetNode().Attach<CountDownTimer>()) {
  // The id is appended to a common key, so buttons given the same id, or none, use the same timer
  // key.
  _rewardAdsTimer->SetID(KEY_REWARD_ADS + _options.UniquieId, true);
  _rewardAdsTimer->ResumeOnEnabled = true;
  Listen(_rewardAdsTimer->OnTimerIsUp, [this] { ShowAdsAvailability(true); });
  Listen(_rewardAdsTimer->OnTimerValueUpdated, &RewardedAdButton::SetTimerChange);
  Listen(view.button->OnClick, &RewardedAdButton::ShowRewardedVideo);
  // The controller has to exist before the button is built. Otherwise the button never hears its
  // availability event.
  if (auto* ads = AdsController::GetInstance())
    Listen(ads->OnRewardAdsAvailableToView, &RewardedAdButton::ShowAdsAvailability);
}

CountDownTimer& RewardedAdButton::GetCountDownTimer() const { return *_rewardAdsTimer; }

void RewardedAdButton::OnEnable() {
  if (!_options.HideAtFirstIfNoAds) return;
  // A running countdown is reason enough to show the button, since it then has a remaining time to
  // display.
  const bool canShow = IsAdReady() || _rewardAdsTimer->CanContinueFromSavedTimer();
  PrintLog::Log("canShow: {0}", Text::FromBool(canShow));
  SetActive(canShow && !_options.IgnoreButtonShow);
  if (canShow) ShowAdsAvailability(true);
}

void RewardedAdButton::Start() {
  // Without a controller the button keeps the look it already has.
  if (AdsController::GetInstance()) ShowAdsAvailability(IsAdReady());
}

// Can reveal the button but never hides it. With an ad ready and 90 seconds left on the saved
// countdown, the button is disabled, the timer starts, and its ticks replace the text set here.
// Listeners still hear true, as the event tells of the ad and not of the countdown.
void RewardedAdButton::ShowAdsAvailability(bool rewardAdsAvailable) {
  if (rewardAdsAvailable && !_options.IgnoreButtonShow) SetActive(true);
  // This option overrides both a missing ad and a running countdown, and the countdown is then not
  // started from here.
  const bool alwaysReady = _options.ResponseUiOnlyOnClick;
  const bool waiting = !_options.DontShowTimer && _rewardAdsTimer->CanContinueFromSavedTimer();
  const std::string loading = _options.LoadingText.empty() ? "Loading..." : _options.LoadingText;

  _view.RewardIcon->SetActive(true);
  _view.button->SetInteractable(alwaysReady || (rewardAdsAvailable && !waiting));
  _view.TimerText->SetText(rewardAdsAvailable || alwaysReady ? AvailableText() : loading);
  if (waiting && !alwaysReady) _rewardAdsTimer->StartTimer(true);
  OnAdsAvailable.Raise(rewardAdsAvailable);
}

// With the default message off, a gem reward of 50 reads "Get 50 gems". Without a controller the
// amount is 0 and the currency falls back to coins.
std::string RewardedAdButton::AvailableText() const {
  if (_options.UseDefaultMessage) return _options.VideoAvailableShortMessage;
  const auto* ads = AdsController::GetInstance();
  const int amount = ads ? ads->GetAdRule().RewardFor(ads->CurrencyType) : 0;
  return fmt::format("Get {} {}", NumberFormatter::FormatNumberToMillion(amount, 9999),
                     ads && ads->CurrencyType == ECurrency::gem ? "gems" : "coins");
}

void RewardedAdButton::SetTimerChange(std::int64_t time) {
  // Negative times are ignored. With DontShowTimer set, a tick changes neither the label nor the
  // button.
  if (time < 0 || _options.DontShowTimer) return;
  _view.button->SetInteractable(false);
  _view.TimerText->SetText(DateAndTimeHelper::SecondsToMinutesString(Saturating::Cast(time)));
}

void RewardedAdButton::ShowRewardedVideo() {
  PrintLog::Log("Ad can be shown and trying to show.");
  if (_options.ConfirmBeforeShowingAds) return OnFreeRewardsRequested.Raise();
  const auto* ads = AdsController::GetInstance();
  if (!ads) return;
  const auto type = ads->CurrencyType == ECurrency::coin ? RewardAdTypeEnum::autoCoinReward
                                                         : RewardAdTypeEnum::autoGemReward;
  // The result is ignored: the countdown is reset after a failed ad as well as a watched one, and
  // the payout follows from the requested type.
  AdsController::ShowRewardAds(*this, {type}, [this](bool) { _rewardAdsTimer->ResetTimer(); });
}

void RewardedAdButton::SetAdsLimitCount(int remainingRewardAdsLimit) {
  // Zero alone hides the badge.
  _view.LimitText->SetActive(remainingRewardAdsLimit != 0);
  _view.LimitText->SetText(std::to_string(remainingRewardAdsLimit));
}
