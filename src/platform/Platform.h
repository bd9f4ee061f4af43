// Opens the services of this folder and closes them again. One exists at a time, and the services are
// usable only while it does. The constructor throws StartError when the game cannot run.
#pragma once

#include <cstdint>
#include <exception>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/Clock.h"
#include "platform/Geometry.h"

// Its message is fit to show to the player: a sentence on what happened and, on a line of its own, the detail
// (the file or folder, and the reason).
struct StartError : std::runtime_error {
  StartError(std::string_view happened, std::string_view detail)
      : std::runtime_error(std::string(happened) + "\n" + std::string(detail)) {}
};

// Says why the game could not start: on standard error and, for a player who started it from the desktop and
// has no terminal, in a message box where there is a display.
void ShowStartError(const StartError& error);

// Whether the system refused memory, or a thread: std::bad_alloc, or the std::system_error of a thread that
// could not start. A frame that it cuts short cannot be trusted to go on, or to be stored.
bool IsOutOfMemory(const std::exception_ptr& failure);

// Says that the game has too little memory to start. It is made before it is needed, when there is still
// memory to make it with.
const StartError& OutOfMemoryAtStart();

// Ends the process with status 1 at once, as a kill would: nothing more is stored, and what was stored before
// is kept.
[[noreturn]] void EndNow();

// Until the game's first frame and from the end of its Platform, SIGTERM and SIGINT end the process at once
// with status 1, since no frame would read them; the frames between read them and end the game. So it is
// called before anything that may keep the start waiting.
void EndAtOnceWhenAsked();

// Says on standard error that memory ran out while the game ran, and ends it as EndNow does. For where no
// exception may go on up, as in a destructor.
[[noreturn]] void EndOutOfMemory();

// What the store holds in memory alone, while storing fails.
struct UnsavedProgress {
  LocalTime since;    // The first change that is not stored.
  std::string why;    // Such as "the disk is full".
  std::string until;  // What storing waits for, such as "there is room".
};

// The window's sides, in pixels: it can be made no smaller, and is asked for no larger.
inline constexpr Vec2 kSmallestWindow{480, 270};
inline constexpr float kLargestWindowSide = 8192;

struct PlatformOptions {
  std::string dataDir;                // Empty: the user's own.
  bool headless = false;              // No window and no sound; VirtualDevice supplies input and time.
  Vec2 size{1280, 720};               // Pixels.
  std::optional<std::uint64_t> seed;  // Empty: a fresh one.
  std::string clock;                  // Headless only: the local time at the start, 2027-03-01T10:00:00.
};

class Platform {
 public:
  explicit Platform(const PlatformOptions& options);
  ~Platform();

  // Waits until the next frame is due and advances the requests under way. Returns the real seconds
  // since the previous frame, which is 1/60 when headless.
  static float BeginFrame();

  // Stores the frame's changes to preferences and files, all or none. What cannot be stored stays in memory
  // and is tried again.
  static void Commit();

  // Why the changes cannot be stored, such as "the disk is full": given once each time that storing which
  // worked fails, for telling the player.
  static std::optional<std::string> TakeSavingTrouble();

  // What is not stored yet for want of a disk that takes it; nothing while storing works.
  static std::optional<UnsavedProgress> Unsaved();

  // Stores all that waits at once, waiting for the disk if need be, and says whether it is all stored. For
  // moments at which the player waits, such as before leaving.
  static bool StoreNow();

  // Does the upkeep that may wait for the disk. For moments at which a late frame does not show.
  static void Tidy();

 private:
  struct Services;
  std::unique_ptr<Services> _services;
};
