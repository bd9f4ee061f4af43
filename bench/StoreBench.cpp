#include <benchmark/benchmark.h>

#include "platform/Files.h"
#include "platform/Platform.h"
#include "platform/Prefs.h"
#include "support/TempDir.h"

namespace {

// A frame that stores a saved game, as after every card, and as many data files as the argument says.
void CommitFrame(benchmark::State& state) {
  const TempDir dataDir;
  const Platform platform({.dataDir = dataDir.Path(), .headless = true});
  const std::string padding(3000, 'x');
  int frame = 0;
  for (auto _ : state) {
    const std::string content = std::to_string(++frame) + padding;
    Prefs::SetString("game", content);
    for (int file = 0; file < state.range(); ++file) Files::Write(std::to_string(file), content);
    Platform::Commit();
  }
}
BENCHMARK(CommitFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace
