// A first start against a server that names, as every table's and every emoji's picture, a picture of its
// own at the limit of what the game draws (8000×1152, colour and alpha), against one that names the shipped
// pictures. The start runs until the menu shows the delivered tiles; then the carousel is dragged over every
// tile, and the emoji panel opened at a table.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <fstream>

#include "Tour.h"
#include "support/PngFile.h"
#include "support/app/PictureServer.h"

namespace {

double ResidentMegabytes() {
  long pages = 0, resident = 0;
  std::ifstream("/proc/self/statm") >> pages >> resident;
  return resident * sysconf(_SC_PAGESIZE) / 1e6;
}

// Each one different, so that none is decoded for another.
std::string PictureAtTheLimit(int number) {
  const std::string png = PngFile::Of({8000, 1152});
  const std::string iend = png.substr(png.size() - 12);
  return png.substr(0, png.size() - 12) +
         PngFile::Chunk("tEXt", "n" + std::string(1, '\0') + std::to_string(number)) + iend;
}

void HostilePictures(benchmark::State& state) {
  LoopbackServer server;
  const bool atTheLimit = state.range(0);
  PictureServer::Serve(server, [&](int i) { return atTheLimit ? PictureAtTheLimit(i) : ""; });
  const TempDir settings;
  settings.Write("settings.json", R"({"bundleBaseUrl": ")" + server.Url() + "\"}");

  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    Tour tour(Tour::Pace::Virtual, settings.PathOf("settings.json"));
    tour.EnterMenu();
    tour.WaitUntil([](const Screen& screen) { return screen.ShowsText(PictureServer::kRenamed); });
    state.counters["start_s"] =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    tour.Wait(2);
    state.counters["menu_MB"] = ResidentMegabytes();
    for (int drag = 0; drag < 3; ++drag) {
      tour.Drag({1100, 400}, {200, 400});
      tour.Wait(2);
    }
    for (int drag = 0; drag < 3; ++drag) {
      tour.Drag({200, 400}, {1100, 400});
      tour.Wait(2);
    }
    tour.Tap("Table_1");  // Back in the middle, where SitDown expects it.
    tour.Wait(2);
    tour.SitDown();
    state.counters["table_MB"] = ResidentMegabytes();
    tour.Tap("EmojiButton_1");
    tour.Wait(2);
    state.counters["emoji_panel_MB"] = ResidentMegabytes();

    std::vector<double> logic, loads;
    for (const auto& frame : tour.frames) (frame.loadsScene ? loads : logic).push_back(frame.logicMs);
    state.counters["logic_p99_ms"] = Percentile(logic, 0.99);
    state.counters["logic_worst_ms"] = Percentile(logic, 1);
    state.counters["scene_load_worst_ms"] = Percentile(loads, 1);
  }
  state.counters["peak_MB"] = PeakMegabytes();
}
BENCHMARK(HostilePictures)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
