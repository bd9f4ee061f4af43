/*
 * Counts down in real time towards an end date stored in preferences under the timer's id, so a
 * later start can continue it. Starting either resumes from that date or stores a new one, then
 * runs a sequence that reports the remaining seconds and finally that time is up. The id must be
 * set before these calls, since both reading and storing the date depend on it.
 */
#include "core/timers/CountDownTimer.h"

#include "core/format/DateAndTimeHelper.h"
#include "core/util/Saturating.h"
#include "engine/time/Time.h"
#include "platform/Prefs.h"

void CountDownTimer::SetID(std::string id, bool pauseTimerOnDisable) {
  Identifier = std::move(id);
  _pauseTimerOnDisable = pauseTimerOnDisable;
}

void CountDownTimer::StartTimer(bool continueTimer) {
  if (!continueTimer) return ResetAndRestartTimer();
  const auto seconds = SecondsToEnd();
  // Taken and cleared together, so a request to be informed serves one start only.
  const bool inform = std::exchange(InformIfTimerUpOnResume, false);
  if (seconds <= 0) {
    SetTimerUp(true);
    if (inform) OnTimerIsUp.Raise();
    return;
  }
  _remainingTime = seconds;
  _cancelled = false;
  RunTimerUnScaled();
}

void CountDownTimer::ResetAndRestartTimer(std::int64_t timer) {
  // -1 keeps the present length; any other value replaces it for later restarts too.
  if (timer != -1) _timeLength = timer;
  InformIfTimerUpOnResume = false;
  // Must come before the new end is saved and the cancelled mark cleared, because it overwrites
  // both. It also sets the remaining time that the run below starts from.
  ResetTimer();
  SaveEndTimer(Clock::LocalNow() + std::chrono::seconds(Saturating::Cast(_timeLength)));
  _cancelled = false;
  RunTimerUnScaled();
}

void CountDownTimer::ResetTimer() {
  SaveEndTimer(kZeroDate);
  _isTimerUp = _cancelled = true;
  _remainingTime = _timeLength;
  OnReset.Raise();
}

bool CountDownTimer::CanContinueFromSavedTimer() {
  // Not a plain query: it also updates the timer's state from the saved end.
  SetTimerUp(SecondsToEnd() <= 0);
  return !_isTimerUp;
}

LocalTime CountDownTimer::GetEndTimer() const { return DateAndTimeHelper::ToDate(Prefs::GetString(GetId())); }

void CountDownTimer::SaveEndTimer(LocalTime endDateTime) {
  Prefs::SetString(GetId(), DateAndTimeHelper::ToText(endDateTime));
}

bool CountDownTimer::IsTimerUp() {
  if (!_endTimerChecked) RefreshTimerUpValue();
  return _isTimerUp;
}

void CountDownTimer::SetTimerUp(bool up) {
  // Only the change from running to up sets the cancelled mark.
  if (up && !_isTimerUp) _cancelled = true;
  _isTimerUp = up;
}

void CountDownTimer::RefreshTimerUpValue() {
  // Can only turn the flag on; an end still ahead leaves it as it was.
  if (SecondsToEnd() <= 0) _isTimerUp = true;
  _endTimerChecked = true;
}

void CountDownTimer::SetCancel(bool cancel) {
  _cancelled = cancel;
  // Clearing the mark neither restarts the countdown nor tells listeners.
  if (!cancel) return;
  _isTimerUp = true;
  OnCancelled.Raise();
}

void CountDownTimer::CancelCountDown() {
  SetCancel(true);
  KillCountDown();
}

void CountDownTimer::RunTimerUnScaled() {
  // Stops the earlier sequence first, so that two do not report side by side.
  KillCountDown();
  OnTimerValueUpdated.Raise(_remainingTime);
  _countDown = Run(CountDown(_remainingTime));
}

Sequence CountDownTimer::CountDown(std::int64_t seconds) {
  auto shown = seconds;
  auto left = static_cast<double>(seconds);
  do {
    // Waits before the first check, so even a length of 0 reports its end a frame later, not
    // inside the starting call.
    co_await NextFrame();
    left = std::max(left - Time::RealDelta(), 0.0);
    // With 10 shown, nothing is reported until less than 9.1 is left; at 9.05 the shown value
    // becomes 9. A long frame can skip values, but from 1 or more the 0 is still reported before
    // the end.
    if (static_cast<double>(shown) - left > 0.9) {
      shown = Saturating::Cast<std::int64_t>(left);
      OnTimerValueUpdated.Raise(shown);
    }
  } while (left > 0);
  OnTimerIsUp.Raise();
}

std::int64_t CountDownTimer::SecondsToEnd() const {
  // The cast drops fractions, so with 0.9 seconds left the result is 0 and callers treat the timer
  // as up.
  return std::chrono::duration_cast<std::chrono::seconds>(GetEndTimer() - Clock::LocalNow()).count();
}

void CountDownTimer::OnEnable() {
  // The check comes first, so an end that has passed is recorded without starting anything.
  if (ResumeOnEnabled && CanContinueFromSavedTimer()) StartTimer(true);
}

void CountDownTimer::OnDisable() {
  if (_pauseTimerOnDisable) PauseCountDown();
}
