/*
 * Plays the app inside this process: it looks up controls in a reading of the screen, sends
 * pointer events through the virtual device and runs the engine one frame at a time. Taps, drags
 * and waits all pass through RunFrame, which records the times of each frame and the data folder's
 * peak. WaitUntil alternates between looking and waiting, and throws when a step gets nowhere. The
 * steps build on each other: EnterMenu comes first, SitDown starts from the menu, and ReturnToMenu
 * follows a game.
 */
#include "Tour.h"

#include <fmt/core.h>
#include <sys/resource.h>

#include <algorithm>
#include <ctime>
#include <filesystem>

#include "core/state/TavrinConstants.h"
#include "platform/VirtualDevice.h"
#include "platform/host/Mixer.h"
#include "platform/storage/Store.h"
#include "support/app/ScriptedPlayer.h"

namespace {

constexpr double kLookSeconds = 0.25;
constexpr int kMaxLooks = 10000;

double NowMs(clockid_t clock = CLOCK_MONOTONIC) {
  timespec now{};
  clock_gettime(clock, &now);
  return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

std::uintmax_t FolderBytes(const std::string& path) {
  std::uintmax_t bytes = 0;
  std::error_code error;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(path, error))
    if (entry.is_regular_file(error)) bytes += entry.file_size(error);
  return bytes;
}

const ScreenNode* Control(const Screen& screen, std::string_view name) {
  const ScreenNode* node = screen.Find(name);
  return node && node->tappable ? node : nullptr;
}

}  // namespace

double Percentile(std::vector<double> values, double share) {
  std::ranges::sort(values);
  // Takes the nearest rank: of 200 values, a share of 0.99 gives 0.99 * 199 = 197.01, so index
  // 197.
  return values.empty() ? 0 : values.at(std::lround(share * (values.size() - 1)));
}

double PeakMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  // Linux reports kilobytes of 1024 bytes, the result is in millions of bytes: 87,891 becomes
  // 90.0.
  return usage.ru_maxrss * 1024 / 1e6;
}

Tour::Tour(Pace pace, std::string settingsFile) {
  const bool isVirtual = pace == Pace::Virtual;
  // The virtual pace starts the platform headless, so the window is made here and the speaker is
  // put in below.
  if (isVirtual) _window.emplace(Engine::kDesignSize);
  _app.emplace(Options{.platform = {.dataDir = _data.Path(), .headless = isVirtual, .seed = 1},
                       .settingsFile = std::move(settingsFile)});
  if (isVirtual) Mixer::Get().speaker = std::make_unique<Speaker>();
  Store::Get().placesInBackground = true;
}

void Tour::EnterMenu() {
  Tap("AcceptAndContinueButton");
  Tap("CollectButton");
  Wait(7);
  WaitUntil([this](const Screen& screen) {
    // The tap does not change the reading in hand, so a menu button hidden in this look is found
    // in a later one.
    if (const auto* close = Control(screen, "CloseButton")) Tap(close->pixel);
    return Control(screen, "BtnSettings");
  });
}

void Tour::VisitPanels() {
  for (const char* button : {"BtnProfile", "BtnSettings", "BtnTutorial", "CoinBalance"}) {
    Tap(button);
    Wait(1);
    Tap("CloseButton");
    Wait(1);
  }
}

void Tour::SitDown() {
  Tap("Table_1");
  Tap("BtnStart");
  PlayUntil(ScriptedPlayer::IsAskedToThrow);
}

void Tour::PlayUntil(const std::function<bool(const Screen&)>& isDone) {
  ScriptedPlayer player;
  WaitUntil([&](const Screen& screen) {
    // Asked before any touch, so the awaited screen is left as it is: SitDown returns with the
    // throw still to be made.
    if (isDone(screen)) return true;
    if (const auto* close = Control(screen, "CloseButton")) {
      Tap(close->pixel);  // Of an ad.
    } else if (const auto touch = player.NextTouch(screen)) {
      touch->dragTo ? Drag(touch->at, *touch->dragTo) : Tap(touch->at);
    }
    return false;
  });
}

void Tour::ReturnToMenu() {
  Wait(8);
  Tap("Home");
  PlayUntil([](const Screen& screen) { return screen.scene == TavrinConstants::SceneNames::MAIN_SCENE; });
  Wait(5);
}

void Tour::Wait(double seconds) {
  // Sixty frames to the second, rounded up: 0.25 gives 15 frames, 0.01 gives one, 0 none.
  for (int frame = 0; frame < seconds * 60; ++frame) RunFrame();
}

void Tour::RunFrame() {
  Engine& engine = Engine::Get();
  // Held across the update: if it is empty afterwards, the scene was replaced, and the frame is
  // marked as loading one.
  const Ref<Node> scene = engine.SceneRoot();
  const double cpuStart = NowMs(CLOCK_THREAD_CPUTIME_ID), start = NowMs();
  engine.Frame();
  const double updated = NowMs(), cpuUpdated = NowMs(CLOCK_THREAD_CPUTIME_ID);
  const bool drawn = engine.Draw();
  frames.push_back({updated - start, cpuUpdated - cpuStart, NowMs() - updated, drawn, !scene});
  // The folder is walked after the last reading of the clock, so this does not count as frame
  // time.
  dataPeakBytes = std::max(dataPeakBytes, DataBytes());
}

std::uintmax_t Tour::DataBytes() const { return FolderBytes(_data.Path()); }

void Tour::Perform(InputEvent event) {
  VirtualDevice::Send(std::move(event));
  // A frame for every event lets the app handle press, move and release one by one.
  RunFrame();
}

void Tour::Drag(Vec2 from, Vec2 to) {
  // A float, so that step / kSteps is a fraction. The last move reaches `to` before the release;
  // the whole drag takes 17 frames.
  constexpr float kSteps = 15;
  Perform({InputEvent::PointerDown, from});
  for (int step = 1; step <= kSteps; ++step)
    Perform({InputEvent::PointerMove, Lerp(from, to, step / kSteps)});
  Perform({InputEvent::PointerUp, to});
}

void Tour::Tap(Vec2 pixel) {
  Perform({InputEvent::PointerDown, pixel});
  Perform({InputEvent::PointerUp, pixel});
}

void Tour::Tap(std::string_view name) {
  WaitUntil([&](const Screen& screen) { return Control(screen, name); });
  Wait(0.75);  // It may still be moving into place.
  // Looks again because the control may have moved or gone in the meantime; the tap uses its
  // newest place.
  WaitUntil([&](const Screen& screen) {
    const ScreenNode* control = Control(screen, name);
    if (control) Tap(control->pixel);
    return control;
  });
}

void Tour::WaitUntil(const std::function<bool(const Screen&)>& isDone) {
  // The first look comes before any frame. The 10,001st failed one throws, after 2500 seconds of
  // the app's time.
  for (int looks = 0; !isDone(Screen::Read()); Wait(kLookSeconds))
    if (++looks > kMaxLooks) throw std::runtime_error("The tour stalled at " + Screen::Read().Describe());
}
