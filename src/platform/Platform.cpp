#include "platform/Platform.h"

#include <SDL.h>
#include <fmt/core.h>
#include <sys/resource.h>

#include <csignal>
#include <cstdlib>
#include <random>
#include <system_error>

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

namespace {

std::string MemoryLimit() {
  if (rlimit limit; getrlimit(RLIMIT_AS, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY)
    return fmt::format("Its memory is limited to {} MB.", limit.rlim_cur >> 20);
  return "The system has no more memory, or no more threads, to give it.";
}

const StartError outOfMemoryAtStart("Morvath does not have enough memory to start.", MemoryLimit());
std::terminate_handler previousTerminate;

// Memory refused where no exception may pass, as in a library's destructor that needs some, ends the game as
// it does elsewhere, and not with an abort.
void EndOnTerminate() {
  if (const auto failure = std::current_exception(); failure && IsOutOfMemory(failure)) EndOutOfMemory();
  previousTerminate();
}

}  // namespace

void ShowStartError(const StartError& error) {
  Console::Error(error.what());
  // Blocks until the player closes it; fails at once without a display.
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Morvath cannot start", error.what(), nullptr);
}

bool IsOutOfMemory(const std::exception_ptr& failure) {
  try {
    std::rethrow_exception(failure);
  } catch (const std::bad_alloc&) {
    return true;
  } catch (const std::system_error& error) {
    return error.code() == std::errc::resource_unavailable_try_again ||
           error.code() == std::errc::not_enough_memory;
  } catch (...) {
    return false;
  }
}

const StartError& OutOfMemoryAtStart() { return outOfMemoryAtStart; }

void EndNow() { std::_Exit(1); }

void EndOutOfMemory() {
  Console::Error("Morvath ran out of memory, and has ended. What it had stored is kept.");
  EndNow();
}

Platform::Platform(const PlatformOptions& options) {
  // A closed connection or a file size limit is a failed write, and no reason to end the game.
  std::signal(SIGPIPE, SIG_IGN);
  std::signal(SIGXFSZ, SIG_IGN);
  _services = std::make_unique<Services>(options);
  previousTerminate = std::set_terminate(EndOnTerminate);
  _services->store.placesInBackground = !options.headless;  // A headless run must be repeatable.
  std::random_device entropy;
  Random::Seed(options.seed.value_or(std::uint64_t{entropy()} << 32 | entropy()));
}

// A program still running must not report to a game that has ended.
Platform::~Platform() {
  Launcher::Forget();
  std::set_terminate(previousTerminate);
}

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
std::optional<UnsavedProgress> Platform::Unsaved() { return Store::Get().Unsaved(); }
bool Platform::StoreNow() { return Store::Get().StoreNow(); }
