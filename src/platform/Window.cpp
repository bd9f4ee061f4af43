/*
 * Opens the SDL window and turns SDL's events into InputEvents. The constructor starts video,
 * places the window and measures it; after that each Poll empties SDL's queue through Translate.
 * SDL gives pointer positions in points, and Measure keeps the density that turns them into
 * pixels. The native handle is shared by the whole file and the destructor shuts SDL down, so
 * there can be one Window at a time.
 */
#include "platform/Window.h"

#include <SDL.h>
#include <SDL_image.h>
#include <fmt/core.h>

#include "platform/Files.h"
#include "platform/Platform.h"
#include "platform/storage/Disk.h"

namespace {

SDL_Window* native = nullptr;

// Shuts SDL down itself, because a constructor that throws never gets its destructor run.
[[noreturn]] void Fail(const std::string& reason) {
  SDL_Quit();
  throw StartError("Morvath cannot open its window.", reason);
}

// Without a display SDL falls back to a driver that shows nothing.
bool IsInvisible() {
  // Needs video to be started: before that SDL returns null, which a string_view cannot take.
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  return (driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER");
}

// Where there is no session bus, D-Bus would fork to start one, which holds up the first frame.
bool InitVideo() {
  constexpr const char* kBus = "DBUS_SESSION_BUS_ADDRESS";
  const char* runtimeDir = SDL_getenv("XDG_RUNTIME_DIR");
  const bool hasBus = SDL_getenv(kBus) || (runtimeDir && Disk::Exists(fmt::format("{}/bus", runtimeDir)));
  // Set for the length of SDL_Init only, so that programs started later do not inherit it.
  if (!hasBus) setenv(kBus, "disabled:", 0);
  const bool started = SDL_Init(SDL_INIT_VIDEO) == 0;
  if (!hasBus) unsetenv(kBus);
  return started;
}

// Does without an icon that cannot be loaded. SDL keeps its own copy, so the surface can be freed
// at once.
void LoadIcon() {
  if (SDL_Surface* icon = IMG_Load(Files::AssetPath("art/icon.png").c_str())) {
    SDL_SetWindowIcon(native, icon);
    SDL_FreeSurface(icon);
  }
}

// Where the window opens, in the screen's points: centred as SDL would, or, where it would not fit, as
// large as fits in its shape, within the screen's usable part.
struct Placement {
  Vec2 at, size;
};
Placement PlaceOnScreen(Vec2 wanted) {
  // A float holds this value exactly, so SDL still recognises it after the trip through Vec2.
  constexpr float kCentred = SDL_WINDOWPOS_CENTERED;
  SDL_Rect usable;
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return {{kCentred, kCentred}, wanted};
  const Vec2 origin{static_cast<float>(usable.x), static_cast<float>(usable.y)};
  const Vec2 room{static_cast<float>(usable.w), static_cast<float>(usable.h)};
  const Vec2 size = FitWithin(wanted, room);
  if (size == wanted) return {{kCentred, kCentred}, wanted};
  // Where the smallest window is larger than the room, this offset is negative and the window
  // overhangs both sides alike.
  const Vec2 at = origin + (room - size) / 2;
  return {{std::floor(at.x), std::floor(at.y)}, size};
}

// A held key repeats only as Backspace or Enter; Back and named keys count on the first press
// alone.
void TranslateKey(const SDL_KeyboardEvent& key, std::vector<InputEvent>& input) {
  switch (key.keysym.sym) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
      if (!key.repeat) input.push_back({InputEvent::Back});
      break;
    case SDLK_BACKSPACE: input.push_back({InputEvent::Backspace}); break;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: input.push_back({InputEvent::Enter}); break;
    default:
      if (!key.repeat) input.push_back({.kind = InputEvent::Key, .text = SDL_GetKeyName(key.keysym.sym)});
  }
}

}  // namespace

SDL_Window* NativeWindow() { return native; }

Vec2 FitWithin(Vec2 wanted, Vec2 room) {
  using Whole = long long;
  const Whole width = wanted.x, height = wanted.y, roomWidth = room.x, roomHeight = room.y;
  if (width <= roomWidth && height <= roomHeight) return wanted;
  // Whole pixels, and the side that meets the screen's edge exactly.
  const bool byWidth = roomWidth * height <= roomHeight * width;
  // A window of 1000 by 2000 in a room of 1920 by 1040: 1920 * 2000 is more than 1040 * 1000, so
  // the height decides, and it becomes 520 by 1040.
  const Vec2 fitted = byWidth ? Vec2{room.x, static_cast<float>(roomWidth * height / width)}
                              : Vec2{static_cast<float>(roomHeight * width / height), room.y};
  // Applied to each side by itself, so on a very small screen the result can lose its shape and
  // exceed the room.
  return {std::max(fitted.x, kSmallestWindow.x), std::max(fitted.y, kSmallestWindow.y)};
}

Window::Window(Vec2 size) {
  SDL_SetHint(SDL_HINT_APP_NAME, "Morvath");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  // SDL reads this one as video starts, so it must be set before InitVideo.
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  if (!InitVideo()) Fail(SDL_GetError());
  if (IsInvisible()) Fail("There is no display to show it on.");
  const auto [at, placedSize] = PlaceOnScreen(size);
  native = SDL_CreateWindow("Morvath", at.x, at.y, placedSize.x, placedSize.y,
                            SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!native) Fail(SDL_GetError());
  SDL_SetWindowMinimumSize(native, kSmallestWindow.x, kSmallestWindow.y);
  // SDL turns text input on by itself where there is no screen keyboard.
  SDL_StopTextInput();
  Measure();
}

Window::~Window() {
  if (_rumble) SDL_HapticClose(_rumble);
  SDL_DestroyWindow(native);
  native = nullptr;
  SDL_Quit();
}

void Window::Poll(std::vector<InputEvent>& input) {
  if (++_polls == 2) LoadIcon();  // The first frame does not wait for it.
  for (SDL_Event event; SDL_PollEvent(&event);) Translate(event, input);
}

void Window::Rumble(float strength, float seconds) {
  // Looks for a device on the first call only. One that is plugged in later goes unused.
  if (!_lookedForRumble && SDL_InitSubSystem(SDL_INIT_HAPTIC) == 0 && SDL_NumHaptics() > 0) {
    _rumble = SDL_HapticOpen(0);
    if (_rumble) SDL_HapticRumbleInit(_rumble);
  }
  _lookedForRumble = true;
  if (_rumble) SDL_HapticRumblePlay(_rumble, Clamp01(strength), std::clamp(seconds, 0.f, 5.f) * 1000);
}

void Window::Measure() {
  int points = 0, width = 0, height = 0;
  SDL_GetWindowSize(native, &points, nullptr);
  SDL_GetWindowSizeInPixels(native, &width, &height);
  _size = {static_cast<float>(std::max(width, 1)), static_cast<float>(std::max(height, 1))};
  // A window 800 points wide with 1600 pixels has a density of 2. The lower limits of 1 keep a
  // window without a size from dividing by zero.
  _density = _size.x / std::max(points, 1);
}

Vec2 Window::ToPixels(int x, int y) const { return {x * _density, y * _density}; }

// SDL reports the first finger as the left mouse button.
void Window::Translate(const SDL_Event& event, std::vector<InputEvent>& input) {
  switch (event.type) {
    case SDL_QUIT: input.push_back({InputEvent::Close}); break;
    case SDL_KEYDOWN: TranslateKey(event.key, input); break;
    case SDL_TEXTINPUT: input.push_back({.kind = InputEvent::Text, .text = event.text.text}); break;
    case SDL_MOUSEMOTION:
      input.push_back({InputEvent::PointerMove, ToPixels(event.motion.x, event.motion.y)});
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT) break;
      input.push_back({event.button.state == SDL_PRESSED ? InputEvent::PointerDown : InputEvent::PointerUp,
                       ToPixels(event.button.x, event.button.y)});
      break;
    case SDL_MOUSEWHEEL:
      // Both wheel directions share one number, in which scrolling right counts like scrolling
      // down.
      input.push_back({InputEvent::Wheel, ToPixels(event.wheel.mouseX, event.wheel.mouseY),
                       event.wheel.preciseY - event.wheel.preciseX});
      break;
    case SDL_WINDOWEVENT:
      if (const auto what = event.window.event;
          what == SDL_WINDOWEVENT_SIZE_CHANGED || what == SDL_WINDOWEVENT_EXPOSED) {
        // Measured before the event is queued, so that whoever handles it finds the new size, and
        // pointer events after it use the new density.
        Measure();
        input.push_back({InputEvent::Exposed});
      } else if (what == (_focused ? SDL_WINDOWEVENT_FOCUS_LOST : SDL_WINDOWEVENT_FOCUS_GAINED)) {
        // Only a change from the present state gets here, so a repeated gain or loss is not
        // reported twice.
        _focused = !_focused;
        input.push_back({_focused ? InputEvent::FocusGained : InputEvent::FocusLost});
      }
      break;
  }
}
