#include <benchmark/benchmark.h>

#include "core/log/PrintLog.h"
#include "platform/Platform.h"
#include "player/achievements/AchievementsManager.h"
#include "support/TempDir.h"

namespace {

// The achievements' share of a trick that raises five statistics; with the argument 1, the disk's too.
void ReportTrick(benchmark::State& state) {
  const TempDir dataDir;
  const Platform platform({.dataDir = dataDir.Path(), .headless = true});
  PrintLog::StopLog();
  AchievementsManager store;
  store.Init(false);
  for (auto _ : state) {
    // A report of 0 saves like any progress, and never reaches a target.
    for (const char* statistic : {"haat_win", "ace_win", "ace_of_spade", "trump_win", "trump_overthrow"})
      store.CheckIfAchievementMet(statistic, 0, {});
    if (state.range()) Platform::Commit();
  }
}
BENCHMARK(ReportTrick)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace
