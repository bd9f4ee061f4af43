#include <benchmark/benchmark.h>

#include "platform/Files.h"
#include "platform/Platform.h"
#include "platform/Prefs.h"
#include "platform/storage/Database.h"
#include "platform/storage/Disk.h"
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

// Emptying a write-ahead log of as many KB as the argument says into the file, as a frame would at the limit.
void EmptyLog(benchmark::State& state) {
  const TempDir dataDir;
  const std::string path = dataDir.PathOf("preferences.db");
  Database database(path);
  const std::string padding(3000, 'x');
  int frame = 0;
  for (auto _ : state) {
    state.PauseTiming();
    while (Disk::SizeOf(path + "-wal") < std::size_t(state.range()) << 10) {
      const std::string content = std::to_string(++frame) + padding;
      database.Transaction([&] {
        database.Put(Database::Preferences, "game", content);
        database.Put(Database::Preferences, "coins", frame);
      });
    }
    state.ResumeTiming();
    database.EmptyLog();
  }
}
BENCHMARK(EmptyLog)->Arg(64)->Arg(256)->Arg(1024)->Arg(4096)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace
