/*
 * Runs the offer of the free reward and its chain. What has been taken lives in Prefs, as a flag
 * for the free reward and a count of used chain slots, and ShowState repaints the panel after a
 * change. OnEnable reads the record and then waits either for midnight or for the countdown; both
 * end in ResetFreeRewardAllowClaim, as does a watched ad.
 */
#include "menu/rewards/free/FreeRewardUIManager.h"

#include "core/analytics/AnalyticsData.h"
#include "core/bridges/AdService.h"
#include "core/format/DateAndTimeHelper.h"
#include "core/format/NumberFormatter.h"
#include "core/log/PrintLog.h"
#include "core/log/ReportsLog.h"
#include "core/remote/RemoteConfigHelper.h"
#include "core/timers/CountDownTimer.h"
#include "core/util/Saturating.h"
#include "menu/rewards/free/FreeRewardsHandler.h"
#include "menu/rewards/free/RewardChain.h"
#include "menu/rewards/free/RewardNotificationDotController.h"
#include "platform/Prefs.h"
#include "player/currency/CurrencyNames.h"
#include "player/rewards/IRewardCollector.h"
#include "ui/effects/LightChain.h"

namespace {

using namespace std::chrono;
using DateAndTimeHelper::ToDateNumber;

constexpr float kLightsSeconds = 3;

ECurrency CurrencyOf(const FreeReward& reward) { return reward.is_coin ? ECurrency::coin : ECurrency::gem; }

}  // namespace

FreeRewardUIManager::FreeRewardUIManager(View view, FreeRewardsHandler& rewardsHandler)
    : _view(view),
      _rewardsHandler(rewardsHandler),
      _countDownTimerForFreeRewards(GetNode().Attach<CountDownTimer>()) {
  _countDownTimerForFreeRewards->SetID(KEY_FREE_REWARD_TIMER, true);
  Listen(_countDownTimerForFreeRewards->OnTimerIsUp, &FreeRewardUIManager::ResetFreeRewardAllowClaim);
  Listen(_countDownTimerForFreeRewards->OnTimerValueUpdated, &FreeRewardUIManager::ShowTimeLeft);
  Listen(view.BtnFreeReward->OnClick, &FreeRewardUIManager::CollectFreeReward);
  Listen(view.BtnResetWithAd->OnClick, &FreeRewardUIManager::ResetWithAd);
  Listen(view.Chain->OnClaim, &FreeRewardUIManager::ClaimCurrentRewardAfterWatchingAd);
}

void FreeRewardUIManager::OnEnable() {
  _resetFreeRewardsAtMidnight = _rewardsHandler->Data().resetRewardsOnMidnight;
  Fill();
  if (_resetFreeRewardsAtMidnight) {
    RunWhileActive(WatchForMidnight());
  } else if (_countDownTimerForFreeRewards->CanContinueFromSavedTimer()) {
    // No countdown to go on with means that it ran out or that nothing was claimed, as the first
    // claim starts one; the offer then opens afresh.
    _countDownTimerForFreeRewards->StartTimer(true);
  } else {
    ResetFreeRewardAllowClaim();
  }
  // Comes after the watch has been set up: WatchForMidnight compares today with this date, and
  // writing it earlier would hide a day that passed while the panel was closed.
  Prefs::SetInt(KeyDateOnDestroy, ToDateNumber(Clock::LocalNow()));
  ShowState();

  const auto light = [this](float share) { _view.LightsOnImage->SetFill(share); };
  Tween().Value(0, 1, kLightsSeconds, light).With(Ease::Linear).Yoyo().WhileActive();
}

void FreeRewardUIManager::Fill() {
  const auto rewards = _rewardsHandler->GetFreeRewardsList(true);
  // The chain is the tail of the list, which must hold at least ChainLength() entries. The span
  // points into a local copy, so the chain must not keep it beyond this call.
  _view.Chain->SetRewards(std::span(rewards).last(_rewardsHandler->ChainLength()));

  _freeReward = _rewardsHandler->GetRewardForIndex(0, true);
  _view.FreeRewardTile->SetActive(_freeReward.has_value());
  if (!_freeReward) return;
  const int value = _freeReward->reward_value;
  _view.TxtFreeRewardValue->SetText(NumberFormatter::FormatNumberTo3Char(value));
  _view.ImgFreeRewardCurrency->SetSprite(CurrencyNames::PictureOf(value, CurrencyOf(*_freeReward)));
}

void FreeRewardUIManager::ShowState(bool animated) {
  const bool available = RewardNotificationDotController::HasFreeReward();
  _view.TxtCollectFreeReward->SetText(available ? "Collect" : "Collected");
  _view.BtnFreeReward->SetInteractable(available);
  _view.BtnFreeRewardParticle->SetActive(available);
  _view.FreeRewardBtnLockMask->SetActive(!available);
  _view.Chain->ShowPosition(AdToWatchIndex(), animated);

  // A reset is offered once something has been taken, the hint only before that, so the two are
  // never seen together.
  const bool anyTaken = !available || AdToWatchIndex() > 0;
  _view.BtnResetWithAd->SetActive(_freeReward && anyTaken);
  _view.Hint->SetActive(_rewardsHandler->ChainLength() > 1 && !anyTaken);
  ActionFreeRewardChanged.Raise();
}

void FreeRewardUIManager::ShowTimeLeft(std::int64_t seconds) {
  _view.TimerPanel->SetActive(true);
  _view.TxtTimerLong->SetText(DateAndTimeHelper::SecondsToMinutesString(Saturating::Cast(seconds)));
}

int FreeRewardUIManager::AdToWatchIndex() const {
  // Keeps a damaged count in range: a stored -1 reads as 0.
  return std::clamp(Prefs::GetInt(KeyAdBtnsUsed), 0, FreeRewardsHandler::kMostEntries);
}

// Needs _freeReward to be set; without one, Fill hides the tile that holds the button.
void FreeRewardUIManager::CollectFreeReward() {
  ReportsLog::AnalyticsLog(AnalyticsData::FREE_REWARD_COLLECTED);
  if (auto* collector = IRewardCollector::Find())
    collector->ShowPanelToCollectCurrency(
        {.rewardAmount = _freeReward->reward_value,
         .image = _view.ImgFreeRewardCurrency->GetSprite(),
         .currency = CurrencyOf(*_freeReward),
         .rewardMultiplierWithAd = RemoteConfigHelper::CollectMultiplierFreeRewards});
  Prefs::SetInt(KeyFreeRewardUnlocked, 0);
  ShowState();
  RestartCountDown();
}

void FreeRewardUIManager::ClaimCurrentRewardAfterWatchingAd(bool updateDataOnly) {
  // The count already went up in the call with true, so this one only moves the display on. A slot
  // thus stays used even if the collecting is never finished.
  if (!updateDataOnly) return ShowState(true);
  const int index = AdToWatchIndex();
  Prefs::SetInt(KeyAdBtnsUsed, index + 1);
  if (index == 0) RestartCountDown();  // With or without an ad, or reopening the panel would reset the chain.
}

void FreeRewardUIManager::ResetWithAd() {
  AdService::ShowRewardAds(*this, {}, [this](bool watched) {
    if (watched) return ResetFreeRewardAllowClaim();
    PrintLog::Warning("Reward ad failed to watch. Failed to claim the reward");
  });
}

void FreeRewardUIManager::ResetFreeRewardAllowClaim() {
  Prefs::SetInt(KeyAdBtnsUsed, 0);
  Prefs::SetInt(KeyFreeRewardUnlocked, 1);
  _countDownTimerForFreeRewards->KillCountDown();
  _countDownTimerForFreeRewards->ResetTimer();
  // With resets at midnight there is always a time left to show. Otherwise the panel hides until
  // ShowTimeLeft turns it on again.
  _view.TimerPanel->SetActive(_resetFreeRewardsAtMidnight);
  ShowState();
}

void FreeRewardUIManager::RestartCountDown() {
  // The midnight watch writes to the same timer label, so no countdown may run beside it.
  if (_resetFreeRewardsAtMidnight) return;
  _countDownTimerForFreeRewards->ResetAndRestartTimer(
      std::max(_rewardsHandler->Data().freeRewardsResetInterval, 0));
}

// Goes by the wall clock and stores each date with its reset, so that neither time in the background nor a
// kill can skip a day or give it twice.
Sequence FreeRewardUIManager::WatchForMidnight() {
  while (true) {
    const LocalTime now = Clock::LocalNow();
    const auto today = floor<days>(now);
    // Only a later date resets. Storing it lets the next pass, a tenth of a second on, find the
    // two equal.
    if (ToDateNumber(now) > Prefs::GetInt(KeyDateOnDestroy)) {
      PrintLog::Log("Reset reward due to overdue");
      Prefs::SetInt(KeyDateOnDestroy, ToDateNumber(now));
      ResetFreeRewardAllowClaim();
    }
    // At 22:30:00 this is 5400 seconds; part of a second is rounded down.
    ShowTimeLeft(floor<seconds>(today + days(1) - now).count());
    co_await RealSeconds(0.1);
  }
}
