/*
 * Runs the wheel's panel: it decides whether a free spin or an ad spin is on offer, starts it and
 * records it. Progress lives in Prefs and in two countdowns, so it outlasts the panel; LoadData
 * reads it back and RefreshUI derives the whole display from it. Both kinds of spin pass through
 * SpinAndCollect, which blocks the panel, turns the wheel, then records, pays out and unblocks in
 * that order. SpinWithAd puts an ad before this and goes on only if it was watched. Listeners of
 * OnSpinAvailable hear the outcome of every refresh.
 */
#include "menu/rewards/wheel/SpinManager.h"

#include <fmt/core.h>

#include "ads/AdsController.h"
#include "core/bridges/RewardScaling.h"
#include "core/format/DateAndTimeHelper.h"
#include "core/log/ReportsLog.h"
#include "core/remote/RemoteConfigHelper.h"
#include "core/timers/CountDownTimer.h"
#include "core/util/Saturating.h"
#include "menu/rewards/wheel/PickerWheel.h"
#include "platform/Prefs.h"
#include "player/rewards/IRewardCollector.h"
#include "ui/panels/PanelWithTween.h"
#include "ui/widgets/ButtonCanvas.h"

namespace {

constexpr int kTimerLengthWithoutRules = 50;

// Without an ads controller no ad spins are granted, whereas the timer length falls back to a
// fixed value.
int AdSpinAllowance() {
  const auto* ads = AdsController::GetInstance();
  return ads ? ads->GetAdRule().spinWheelAdsLimit : 0;
}

int TimerLength() {
  const auto* ads = AdsController::GetInstance();
  return ads ? ads->GetAdRule().freeSpinWheelTimer : kTimerLengthWithoutRules;
}

bool CanWatchMoreAdsToday() {
  const auto* ads = AdsController::GetInstance();
  return ads && !ads->IsRewardAdsLimitReached();
}

std::string AsClock(std::int64_t seconds) {
  return DateAndTimeHelper::SecondsToMinutesString(Saturating::Cast(seconds));
}

CountDownTimer& AttachTimer(Node& node, const char* id, bool pausesWhileHidden) {
  auto& timer = node.Attach<CountDownTimer>();
  timer.SetID(id, pausesWhileHidden);
  timer.ResumeOnEnabled = true;
  return timer;
}

void Collect(const WheelPiece& piece) {
  if (auto* collector = IRewardCollector::Find())
    collector->ShowPanelToCollectCurrency(
        {.rewardAmount = piece.amount,
         .image = piece.Icon(),
         .currency = piece.Currency(),
         .rewardMultiplierWithAd = RemoteConfigHelper::CollectMultiplierSpinWheel,
         .analyticsMsg = AnalyticsData::FROM_SPIN_WHEEL});
}

}  // namespace

SpinManager::SpinManager(View view)
    : _view(view),
      _countDownTimerForFreeSpin(AttachTimer(*view.FreeSpinTimerPanel, KEY_SPIN_WHEEL_FREE_TIMER_ID, false)),
      _countDownTimerForSpinWheelAds(
          AttachTimer(view.SpinWithAdsButton->GetNode(), KEY_SPIN_WITH_ADS_ID, true)) {
  Listen(view.FreeSpinButton->GetButton().OnClick, &SpinManager::SpinForFree);
  Listen(view.SpinWithAdsButton->GetButton().OnClick, &SpinManager::SpinWithAd);
  // Config updates are followed only while the panel is active; one that arrives while it is
  // closed is picked up by OnEnable, which loads the data anyway.
  ListenWhileActive(RemoteConfigHelper::ActionConfigDataUpdated, &SpinManager::LoadData);
  if (auto* ads = AdsController::GetInstance())
    ListenWhileActive(ads->OnRewardAdsAvailableToView, &SpinManager::RefreshAdButton);

  Listen(_countDownTimerForFreeSpin->OnTimerValueUpdated,
         [this](std::int64_t left) { _view.FreeSpinTimerText->SetText("Free Spin " + AsClock(left)); });
  Listen(_countDownTimerForFreeSpin->OnTimerIsUp, [this] {
    if (!HasFreeSpin()) _countDownTimerForFreeSpin->StartTimer(true);  // The clock was set back.
    RefreshUI();
  });
  Listen(_countDownTimerForSpinWheelAds->OnTimerValueUpdated,
         [this](std::int64_t left) { _view.SpinWithAdsButton->SetButtonText(AsClock(left)); });
  Listen(_countDownTimerForSpinWheelAds->OnTimerIsUp, &SpinManager::RefreshAdButton);
}

// Not a pure query. On the day of the last free spin the answer depends on the countdown. On
// another day, earlier or later, the countdown is reset and the saved date cleared before the spin
// is granted, so a spin taken at 23:50 returns at midnight even if the countdown has hours to go.
bool SpinManager::HasFreeSpin() {
  using std::chrono::days;
  const LocalTime last = DateAndTimeHelper::ToDate(Prefs::GetString(KEY_LAST_FREE_SPIN_DATE));
  if (last == kZeroDate) return true;
  if (floor<days>(last) == floor<days>(Clock::LocalNow()))
    return !_countDownTimerForFreeSpin->CanContinueFromSavedTimer();
  _countDownTimerForFreeSpin->ResetTimer();
  Prefs::SetString(KEY_LAST_FREE_SPIN_DATE, "");
  return true;
}

bool SpinManager::IsSpinAvailable() { return Prefs::GetInt(KEY_ADS_SPIN_LIMIT) > 0 || HasFreeSpin(); }

// The text is saved only after it has yielded pieces, so a broken update cannot overwrite the last
// good one. What is saved is the text as received, before any scaling for the level.
void SpinManager::SetSpinWheelData(const std::string& dataString) {
  WheelPieces pieces = ParseWheelPieces(dataString);
  if (pieces.empty()) return;
  ScaleForLevel(pieces, RewardScaling::PlayerLevel(), RewardScaling::LevelRewardsMultiplier());
  Prefs::SetString(KeySpinWheelData, dataString);
  _view.SpinWheel->SetPieces(std::move(pieces));
}

void SpinManager::RefreshSpinWheelPieceData() {
  if (_view.SpinWheel->Pieces().empty())
    _view.SpinWheel->SetPieces(ParseWheelPieces(Prefs::GetString(KeySpinWheelData)));
}

void SpinManager::OnEnable() {
  if (auto* ads = AdsController::GetInstance()) {
    ads->LoadRewardAdIfNotLoaded();
    ads->HideBannerAd();
  }
  LoadData();
}

void SpinManager::LoadData() {
  SetSpinWheelData(RemoteConfigHelper::SpinWheelDataJson);
  RefreshSpinWheelPieceData();

  // A missing value and a negative one both mean a full allowance, while a stored 0 means that the
  // ad spins are used up. The result is written back because IsSpinAvailable reads the stored
  // number, not the member.
  const int stored = Prefs::GetInt(KEY_ADS_SPIN_LIMIT, -1);
  _freeAdLimit = stored >= 0 ? stored : AdSpinAllowance();
  Prefs::SetInt(KEY_ADS_SPIN_LIMIT, _freeAdLimit);
  RefreshUI();
}

// The free spin goes first: the ad button appears only when there is none, so at most one of the
// two buttons is visible. Both are hidden while the overlay is up or the wheel has no pieces.
void SpinManager::RefreshUI() {
  const bool hasFreeSpin = HasFreeSpin();
  const bool ready = !_view.OverlayToShowWhenSpinning->IsActiveSelf() && !_view.SpinWheel->Pieces().empty();
  const bool free = ready && hasFreeSpin;
  const bool withAd = ready && !hasFreeSpin && _freeAdLimit > 0 && CanWatchMoreAdsToday();

  _view.FreeSpinTimerPanel->SetActive(!hasFreeSpin);
  _view.FreeSpinButton->SetActive(free);
  _view.SpinWithAdsButton->SetActive(withAd);
  RefreshAdButton();
  _view.AdCounter->SetText(std::to_string(_freeAdLimit));
  _view.Hint->SetText(HintText(free, withAd));
  OnSpinAvailable.Raise(IsSpinAvailable());
}

// Also called on its own when an ad becomes available or the countdown ends. During the countdown
// the label is left alone, since the timer's updates write the remaining time there.
void SpinManager::RefreshAdButton() {
  const auto* ads = AdsController::GetInstance();
  const bool waits = _countDownTimerForSpinWheelAds->CanContinueFromSavedTimer();
  _view.SpinWithAdsButton->SetInteractive(!waits && ads && ads->IsRewardAdLoaded());
  if (!waits) _view.SpinWithAdsButton->SetButtonText("Spin");
}

// The order of the tests matters: an empty wheel is reported before anything else, and the overlay
// before the offers, which are both false while it is up.
const char* SpinManager::HintText(bool free, bool withAd) const {
  if (_view.SpinWheel->Pieces().empty()) return "The wheel has no prizes just now. Please come back later.";
  if (_view.OverlayToShowWhenSpinning->IsActiveSelf()) return "Good luck!";
  if (free) return "Your free spin is ready. Win coins or gems!";
  return withAd ? "Watch a short ad for another spin." : "That's all for now. Your next spin is on its way.";
}

// The overlay has to change before RefreshUI, which reads it to decide whether the spin buttons
// may show. Closing by button or escape key is held off for the same span, so the panel stays open
// until the result is in.
void SpinManager::BlockClickInteraction(bool block) {
  _view.OverlayToShowWhenSpinning->SetActive(block);
  _view.CloseLuckyWheelPanelBtn->SetActive(!block);
  _view.LuckyWheelPanel->CanCloseWithEscapeButton = !block;
  RefreshUI();
}

void SpinManager::SpinForFree() {
  ReportsLog::AnalyticsLog(AnalyticsData::FREE_SPIN_CLICKED);
  // Checked again on the click, since the button shows the state of the last refresh.
  if (!HasFreeSpin()) return RefreshUI();
  // The saved -1 makes the next LoadData grant a full allowance; the member gets the same amount
  // now, as this panel may not load again before the next ad spin.
  Prefs::SetInt(KEY_ADS_SPIN_LIMIT, -1);
  _freeAdLimit = AdSpinAllowance();
  SpinAndCollect(&SpinManager::RecordFreeSpin);
}

void SpinManager::SpinWithAd() {
  ReportsLog::AnalyticsLog(
      fmt::format("{}{}", AnalyticsData::REWAARD_AD_ATTEMPT, AnalyticsData::FROM_SPIN_WHEEL));
  if (!CanWatchMoreAdsToday()) return RefreshUI();
  // Blocked before the ad is requested, so a second click cannot ask for another one meanwhile. An
  // ad that was not watched lifts the block in OnAdResult.
  BlockClickInteraction(true);
  AdsController::ShowRewardAds(*this, {.source = AnalyticsData::FROM_SPIN_WHEEL},
                               [this](bool watched) { OnAdResult(watched); });
}

void SpinManager::OnAdResult(bool watched) {
  if (!watched) return BlockClickInteraction(false);
  // The count drops once the ad was watched, before the wheel turns: with 3 left, 2 is saved. The
  // countdown, if there is one, starts only when the wheel has stopped.
  Prefs::SetInt(KEY_ADS_SPIN_LIMIT, --_freeAdLimit);
  SpinAndCollect(&SpinManager::RecordAdSpin);
}

void SpinManager::SpinAndCollect(void (SpinManager::*record)()) {
  BlockClickInteraction(true);
  // Registered before Spin, so that the callback belongs to this turn. Recording comes before the
  // unblocking, because the refresh at its end must already see the new date and countdown;
  // otherwise it would offer the spin just taken.
  _view.SpinWheel->OnSpinEnd([this, record](const WheelPiece& piece) {
    (this->*record)();
    Collect(piece);
    BlockClickInteraction(false);
  });
  _view.SpinWheel->Spin();
}

// Only once the wheel has stopped, so that quitting while it turns does not cost the spin.
void SpinManager::RecordFreeSpin() {
  Prefs::SetString(KEY_LAST_FREE_SPIN_DATE, DateAndTimeHelper::ToText(Clock::LocalNow()));
  _view.FreeSpinTimerPanel->SetActive(true);  // First, or enabling would resume it a second short.
  _countDownTimerForFreeSpin->ResetAndRestartTimer(TimerLength());
}

void SpinManager::RecordAdSpin() {
  if (!NoAdCappingForRewardSpin) _countDownTimerForSpinWheelAds->ResetAndRestartTimer(TimerLength());
}
