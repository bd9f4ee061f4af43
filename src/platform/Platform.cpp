#include "platform/Platform.h"

#include <SDL.h>

#include <csignal>
#include <random>

#include "platform/Console.h"
#include "platform/Http.h"
#include "platform/Launcher.h"
#include "platform/Random.h"
#include "platform/host/Host.h"
#include "platform/host/Mixer.h"
#include "platform/storage/Store.h"

struct Platform::Services {
  explicit Services(const PlatformOptions& options) : store(options.dataDir), host(options) {}

  Store store;
  Host host;
  Mixer mixer;
};

void ShowStartError(const StartError& error) {
  Console::Error(error.what());
  // Blocks until the player closes it; fails at once without a display.
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Morvath cannot start", error.what(), nullptr);
}

Platform::Platform(const PlatformOptions& options) {
  // A closed connection or a file size limit is a failed write, and no reason to end the game.
  std::signal(SIGPIPE, SIG_IGN);
  std::signal(SIGXFSZ, SIG_IGN);
  _services = std::make_unique<Services>(options);
  _services->store.placesInBackground = !options.headless;  // A headless run must be repeatable.
  std::random_device entropy;
  Random::Seed(options.seed.value_or(std::uint64_t{entropy()} << 32 | entropy()));
}

// A program still running must not report to a game that has ended.
Platform::~Platform() { Launcher::Forget(); }

float Platform::BeginFrame() {
  const float seconds = Host::Get().WaitForFrame();
  Mixer::Get().Update();
  HttpCall::AdvanceAll();
  Launcher::Advance(Host::IfVirtual() != nullptr);
  return seconds;
}

void Platform::Commit() { Store::Get().Commit(); }
void Platform::Tidy() { Store::Get().Tidy(); }
std::optional<std::string> Platform::TakeSavingTrouble() { return Store::Get().TakeTrouble(); }
