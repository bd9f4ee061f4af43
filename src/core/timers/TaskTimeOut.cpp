#include "core/timers/TaskTimeOut.h"

#include "core/log/PrintLog.h"
#include "core/timers/TaskCancellation.h"
#include "engine/Engine.h"
#include "engine/time/Time.h"

namespace TaskTimeOut {
namespace {

constexpr float kDefaultSeconds = 3;

CancellationSources pending;

Sequence CancelAfter(std::string name, float waitTime, Callback onCancelled, Callback onTimeout) {
  const auto token = pending.Renew(name);
  if (waitTime == 0) waitTime = kDefaultSeconds;
  const double start = Time::RealNow();
  for (double ticks = 0; ticks < waitTime; ++ticks) {
    // Measured from the start, so that late frames do not add up.
    co_await RealSeconds(start + ticks + 1 - Time::RealNow());
    if (token.IsCancelled()) {
      PrintLog::Log("TotalTime Cancelled");
      if (onCancelled) onCancelled();
      co_return;
    }
  }
  pending.Cancel(name);
  if (onTimeout) onTimeout();
}

}  // namespace

void NewTimeOut(Component& owner, const std::string& name, float timeOut, Callback onTimeout) {
  owner.Run(CancelAfter(name, timeOut, {}, std::move(onTimeout)));
}

void NewTimeOut(const std::string& name, float timeOut, Callback onCancelled, Callback onTimeout) {
  Engine::Get().Services().Run(CancelAfter(name, timeOut, std::move(onCancelled), std::move(onTimeout)));
}

void Cancel(const std::string& name) { pending.Cancel(name); }
void CancelAll() { pending.CancelAll(); }

}  // namespace TaskTimeOut
