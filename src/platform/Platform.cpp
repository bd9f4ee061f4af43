#include "platform/Platform.h"

#include <SDL.h>
#include <fmt/core.h>
#include <pthread.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <random>
#include <system_error>
#include <utility>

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

// Set by SIGTERM and SIGINT while the game runs, and read by the next frame: a handler may do nothing else.
volatile std::sig_atomic_t askedToEnd = 0;
void AskToEnd(int) { askedToEnd = 1; }
// Where no frame would read the flag, the process ends as a refused start does.
void EndAtOnce(int) { _exit(1); }
bool framesReadEndRequests = false;  // Whether AskToEnd is the handler.

// Without restarting, so that a driver waiting for its next line stops waiting.
void OnEndRequests(void (*handler)(int)) {
  struct sigaction action {};
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  for (const int signal : {SIGTERM, SIGINT}) sigaction(signal, &action, nullptr);
}

// SDL shows the box from a process of its own, which would stay on the screen once the game has ended.
volatile pid_t boxOwner = 0;
void BoxDiesWithTheGame() {
  if (boxOwner == 0) return;
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  if (getppid() != boxOwner) _exit(1);  // The game ended before it could be told.
}

std::string MinuteOf(LocalTime time) {
  using namespace std::chrono;
  const auto day = floor<days>(time);
  const year_month_day date(sys_days(day.time_since_epoch()));
  const hh_mm_ss clock(floor<minutes>(time - day));
  return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}", static_cast<int>(date.year()),
                     static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                     clock.hours().count(), clock.minutes().count());
}

// Asked to end from outside, the game has no player to ask: it tries once more, says what is lost, and ends.
void EndOnRequest() {
  if (!Platform::StoreNow())
    if (const auto unsaved = Platform::Unsaved())
      Console::Error(fmt::format("Morvath has ended without saving the progress since {}: {}.",
                                 MinuteOf(unsaved->since), unsaved->why));
  Host::Get().input.push_back({InputEvent::Quit});
}

}  // namespace

void ShowStartError(const StartError& error) {
  EndAtOnceWhenAsked();  // The box waits for the player, and nothing reads the flag meanwhile.
  Console::Error(error.what());
  [[maybe_unused]] static const int once = pthread_atfork(nullptr, nullptr, BoxDiesWithTheGame);
  boxOwner = getpid();
  // Blocks until the player closes it; fails at once without a display.
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Morvath cannot start", error.what(), nullptr);
  boxOwner = 0;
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

void EndAtOnceWhenAsked() {
  framesReadEndRequests = false;
  OnEndRequests(EndAtOnce);
}

void EndOutOfMemory() {
  Console::Error("Morvath ran out of memory, and has ended. What it had stored is kept.");
  EndNow();
}

Platform::Platform(const PlatformOptions& options) {
  // A closed connection or a file size limit is a failed write, and no reason to end the game.
  std::signal(SIGPIPE, SIG_IGN);
  std::signal(SIGXFSZ, SIG_IGN);
  // The game ends on these by itself, and SDL would make them a close request, which may be questioned.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  _services = std::make_unique<Services>(options);
  previousTerminate = std::set_terminate(EndOnTerminate);
  _services->store.placesInBackground = !options.headless;  // A headless run must be repeatable.
  std::random_device entropy;
  Random::Seed(options.seed.value_or(std::uint64_t{entropy()} << 32 | entropy()));
}

// A program still running must not report to a game that has ended. With no frame left to read the end
// requests, they end the process again.
Platform::~Platform() {
  Launcher::Forget();
  EndAtOnceWhenAsked();
  std::set_terminate(previousTerminate);
}

// The game runs from its first frame: from then on the frames read the end requests.
float Platform::BeginFrame() {
  if (!std::exchange(framesReadEndRequests, true)) OnEndRequests(AskToEnd);
  const float seconds = Host::Get().WaitForFrame();
  Mixer::Get().Update();
  HttpCall::AdvanceAll();
  Launcher::Advance(Host::IfVirtual() != nullptr);
  if (askedToEnd) {
    askedToEnd = 0;
    EndOnRequest();
  }
  return seconds;
}

void Platform::Commit() { Store::Get().Commit(); }
void Platform::Tidy() { Store::Get().Tidy(); }
std::optional<std::string> Platform::TakeSavingTrouble() { return Store::Get().TakeTrouble(); }
std::optional<UnsavedProgress> Platform::Unsaved() { return Store::Get().Unsaved(); }
bool Platform::StoreNow() { return Store::Get().StoreNow(); }
