// Counts down in real time to an end that is kept in the preferences, so that a cool-down goes on while
// the app is closed. The stored end is the truth: ask CanContinueFromSavedTimer, which also refreshes
// IsTimerUp.
#pragma once

#include <cstdint>
#include <string>

#include "engine/scene/Component.h"
#include "platform/Clock.h"

class CountDownTimer : public Component {
 public:
  void SetID(std::string id, bool pauseTimerOnDisable);
  std::string GetId() const { return "Key_timer_" + Identifier; }
  void SetTimeLength(std::int64_t timeLengthInSecond) { _timeLength = timeLengthInSecond; }

  void StartTimer(bool continueTimer);                 // To the stored end, or else the full length anew.
  void ResetAndRestartTimer(std::int64_t timer = -1);  // -1 keeps the length.
  void ResetTimer();                                   // Forgets the end; a running countdown runs on.
  bool CanContinueFromSavedTimer();                    // At least a whole second remains.

  LocalTime GetEndTimer() const;  // kZeroDate when there is none.
  void SaveEndTimer(LocalTime endDateTime);

  bool IsTimerUp();
  void SetTimerUp(bool up);
  void RefreshTimerUpValue();
  bool Cancel() const { return _cancelled; }
  void SetCancel(bool cancel);

  void RunTimerUnScaled();
  void PauseCountDown() { _countDown.SetPaused(true); }
  void ResumeCountDown() { _countDown.SetPaused(false); }
  void KillCountDown() { _countDown.Stop(); }
  void CancelCountDown();

  std::string Identifier;
  bool InformIfTimerUpOnResume = false;  // Once: raise OnTimerIsUp when continuing finds the end past.
  bool ResumeOnEnabled = false;

  Event<> OnTimerIsUp, OnReset, OnCancelled;
  Event<std::int64_t> OnTimerValueUpdated;  // The whole seconds left.

 private:
  void OnEnable() override;
  void OnDisable() override;

  std::int64_t SecondsToEnd() const;
  Sequence CountDown(std::int64_t seconds);

  std::int64_t _timeLength = 0, _remainingTime = 0;
  bool _isTimerUp = true, _cancelled = true, _endTimerChecked = false, _pauseTimerOnDisable = false;
  Running _countDown;
};
