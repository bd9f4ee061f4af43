// A player's actions on a headless engine. Each runs the frames that it takes. Points are pixels.
#pragma once

#include <string>

#include "platform/Geometry.h"

namespace Gestures {

void Frames(long count);    // Stops early once the game quits.
void Wait(double seconds);  // At least one frame.
void Tap(Vec2 pixel);
void Drag(Vec2 from, Vec2 to);
void Back();
void Close();  // The window's close button.
void Type(std::string text);
void SetFocus(bool focused);

}  // namespace Gestures
