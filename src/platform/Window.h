// The game's window: its size, and its events as InputEvents. Throws StartError when there is no display.
#pragma once

#include <vector>

#include "platform/Device.h"

struct SDL_Window;
struct _SDL_Haptic;
union SDL_Event;

SDL_Window* NativeWindow();  // Null when headless.

// The size, in whole pixels, at which a window asked for at `wanted` opens on a screen with `room` to show
// it: as asked where it fits, else the largest of its shape that fits, but never below kSmallestWindow.
Vec2 FitWithin(Vec2 wanted, Vec2 room);

class Window {
 public:
  explicit Window(Vec2 size);
  Window(const Window&) = delete;
  ~Window();

  Vec2 Size() const { return _size; }  // Pixels.
  void Poll(std::vector<InputEvent>& input);
  void Rumble(float strength, float seconds);

 private:
  void Measure();
  void Translate(const SDL_Event& event, std::vector<InputEvent>& input);
  Vec2 ToPixels(int x, int y) const;

  Vec2 _size;
  long _polls = 0;
  float _density = 1;  // Pixels per point of the window system.
  bool _focused = true, _lookedForRumble = false;
  _SDL_Haptic* _rumble = nullptr;
};
