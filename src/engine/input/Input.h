// Routes the pointer to Touchables and the keys to the focused text field, and keeps their state for code
// that polls. A press and its release never fall into the same frame. Points are on the canvas.
#pragma once

#include "engine/input/Touchable.h"

struct InputEvent;

class Input {
 public:
  static bool WasPressed();  // In this frame.
  static bool IsHeld();
  static bool WasReleased();
  static Vec2 Position();
  static bool WasBackPressed();
  static bool WasKeyPressed(std::string_view name);
  static bool TakeBackPress();  // The same, and hides the press from whoever asks later in the frame.

  // The frontmost Touchable at that point.
  static Touchable* HitTest(Vec2 point);

 private:
  friend class Engine;

  static void Reset();
  static void Queue(InputEvent event);
  static void Dispatch();
  static void Press();
  static void Move(Vec2 position);
  static void Release();
  static void Scroll(Vec2 point, float notches);
};
