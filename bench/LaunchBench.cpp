// From starting the real program until its first frame can be seen on an empty X screen. The budget is 100
// ms.
#include <benchmark/benchmark.h>

#include <chrono>
#include <thread>

#include "support/app/ChildProcess.h"

// Last, because of its macros.
#include <X11/Xutil.h>

namespace {

using namespace std::chrono;

bool IsCentreLit(Display* display) {
  XImage* image = XGetImage(display, DefaultRootWindow(display), DisplayWidth(display, 0) / 2,
                            DisplayHeight(display, 0) / 2, 1, 1, AllPlanes, ZPixmap);
  const bool lit = XGetPixel(image, 0, 0) & 0xffffff;
  XDestroyImage(image);
  return lit;
}

bool WaitForCentre(Display* display, bool lit) {
  const auto deadline = steady_clock::now() + 5s;
  for (; IsCentreLit(display) != lit; std::this_thread::sleep_for(500us))
    if (steady_clock::now() > deadline) return false;
  return true;
}

// Each is a first launch, which also has to make the store.
void Launch(benchmark::State& state) {
  const std::unique_ptr<Display, decltype(&XCloseDisplay)> display(XOpenDisplay(nullptr), XCloseDisplay);
  for (auto _ : state) {
    if (!display || !WaitForCentre(display.get(), false)) return state.SkipWithError("no empty X screen");
    const TempDir data;
    const auto start = steady_clock::now();
    const ChildProcess game("morvath", {"--data-dir", data.Path()});
    if (!WaitForCentre(display.get(), true)) return state.SkipWithError("no frame appeared");
    state.SetIterationTime(duration<double>(steady_clock::now() - start).count());
  }
}
BENCHMARK(Launch)->Iterations(20)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
