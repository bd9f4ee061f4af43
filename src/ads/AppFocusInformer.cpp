/*
 * Turns focus changes into events for leaving and returning. While the focus is away, a sequence
 * stores the current time once a second; on return the age of the last stamp shows how long the
 * game stood still.
 */
#include "ads/AppFocusInformer.h"

#include <stdexcept>

#include "core/analytics/AnalyticsController.h"
#include "core/format/DateAndTimeHelper.h"
#include "engine/Engine.h"
#include "platform/Prefs.h"

namespace {
constexpr auto Key_last_disconnect_time = "Key_last_disconnect_time";
}  // namespace

AppFocusInformer::AppFocusInformer() {
  Listen(Engine::Get().OnFocusChanged, &AppFocusInformer::FocusChanged);
}

void AppFocusInformer::Start() {
  // Drops a stamp left by an earlier run, so a fresh start is not taken for a return.
  if (RefreshEachSession) Prefs::DeleteKey(Key_last_disconnect_time);
}

void AppFocusInformer::FocusChanged(bool focused) {
  if (!focused) {
    OnApplicationFocusChanged.Raise(AppFocusStatus::BackGround);
    _away = Run(KeepLastConnectedTime());
    return;
  }
  // Stopped before the key is deleted, or the sequence could write a new stamp behind it.
  _away.Stop();
  const std::string stored = Prefs::GetString(Key_last_disconnect_time);
  Prefs::DeleteKey(Key_last_disconnect_time);
  if (stored.empty()) return;
  // An unreadable moment is the zero date, so it counts as a long absence; it is reported all the same.
  const auto leftAt = DateAndTimeHelper::ConvertToDateTime(stored);
  if (leftAt == kZeroDate) {
    AnalyticsController::LogCustomCrashEvent(
        std::runtime_error("Couldn't parse the stored time.: " + stored + " is no date"));
  }
  // With the default of 5, a stamp 4 seconds old raises nothing and one of 5 does. The absolute
  // value lets a clock that was set back count too.
  if (std::chrono::abs(Clock::LocalNow() - leftAt) >= std::chrono::seconds(MinTimeToBeAway))
    OnApplicationFocusChanged.Raise(AppFocusStatus::ForeGround);
}

Sequence AppFocusInformer::KeepLastConnectedTime() {
  for (;;) {
    Prefs::SetString(Key_last_disconnect_time, DateAndTimeHelper::ToText(Clock::LocalNow()));
    co_await Seconds(1);
  }
}
