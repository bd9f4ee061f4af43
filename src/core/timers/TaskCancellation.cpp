#include "core/timers/TaskCancellation.h"

#include "core/log/PrintLog.h"

namespace TaskCancellation {
namespace {

CancellationSources sources;

}  // namespace

CancellationToken New(const std::string& name) {
  CancelTheToken(name);
  return sources.Renew(name);
}

void CancelTheToken(const std::string& name) {
  if (sources.Cancel(name)) PrintLog::Log("TaskToken {} Cancelled successfully.", name);
}

void CancelAll() { sources.CancelAll(); }

}  // namespace TaskCancellation
