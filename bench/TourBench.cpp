// The app as a player meets it, in a window.
#include <benchmark/benchmark.h>

#include <ctime>

#include "Tour.h"
#include "support/app/ScriptedPlayer.h"

namespace {

// The budgets: 90 MB; for logic, 0.5 ms at the 99th percentile and 4 ms at worst; 16.7 ms for a frame.
void MenuAndGame(benchmark::State& state) {
  Tour tour(Tour::Pace::Virtual);
  for (auto _ : state) {
    tour.EnterMenu();
    tour.VisitPanels();
    tour.SitDown();
    tour.PlayUntil(ScriptedPlayer::IsGameOver);
    tour.ReturnToMenu();
  }
  state.counters["peak_MB"] = PeakMegabytes();
  state.counters["data_peak_KB"] = tour.dataPeakBytes / 1e3;
  state.counters["data_end_KB"] = tour.DataBytes() / 1e3;

  std::vector<double> logic, logicCpu, drawing, loads;
  int late = 0;
  for (const auto& frame : tour.frames) {
    // Frames that load a scene are judged apart, by logic and drawing together, and count neither
    // as late nor in the percentiles.
    if (frame.loadsScene) {
      loads.push_back(frame.logicMs + frame.drawMs);
      continue;
    }
    logic.push_back(frame.logicMs);
    logicCpu.push_back(frame.logicCpuMs);
    // Frames without drawing would pull the median towards zero.
    if (frame.drawn) drawing.push_back(frame.drawMs);
    // Adds 1 when both parts exceed a sixtieth of a second: 10 + 7 ms is late, 10 + 6 is not.
    late += frame.logicMs + frame.drawMs > 1000 / 60.;
  }
  // Includes the frames that load scenes, unlike frames_drawn.
  state.counters["frames"] = tour.frames.size();
  state.counters["frames_drawn"] = drawing.size();
  state.counters["frames_late"] = late;
  state.counters["logic_p99_ms"] = Percentile(logic, 0.99);
  state.counters["logic_worst_ms"] = Percentile(logic, 1);
  state.counters["logic_worst_cpu_ms"] = Percentile(logicCpu, 1);
  state.counters["draw_median_ms"] = Percentile(drawing, 0.5);
  state.counters["draw_p99_ms"] = Percentile(drawing, 0.99);
  state.counters["draw_worst_ms"] = Percentile(drawing, 1);
  state.counters["scene_load_worst_ms"] = Percentile(loads, 1);
}

// Fifteen seconds by the real clock, with the sound thread. The budget is 2% of a core.
void Still(benchmark::State& state, bool atTable) {
  constexpr double kSeconds = 15;
  Tour tour(Tour::Pace::Real);
  tour.EnterMenu();
  if (atTable) tour.SitDown();
  // Lets the screen settle; clearing the list then leaves only the measured frames to count.
  tour.Wait(5);
  tour.frames.clear();
  // Processor time of the whole process, so the sound thread is included.
  const std::clock_t start = std::clock();
  for (auto _ : state) tour.Wait(kSeconds);
  // 0.3 seconds of processor time in 15 make 2%.
  state.counters["core_percent"] = 100. * (std::clock() - start) / CLOCKS_PER_SEC / kSeconds;
  state.counters["frames_drawn"] = std::ranges::count(tour.frames, true, &Tour::Frame::drawn);
}

void StillMenu(benchmark::State& state) { Still(state, false); }
void StillTable(benchmark::State& state) { Still(state, true); }

BENCHMARK(MenuAndGame)->Iterations(1)->Unit(benchmark::kSecond);
// The percentage divides by the length of a single wait, so it holds only for one iteration.
BENCHMARK(StillMenu)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(StillTable)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
