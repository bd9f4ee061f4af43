// The window, its input, and the small services of the machine. Pixels count from the top left.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Geometry.h"

// Only the first finger, or the left mouse button, is reported as the pointer.
struct InputEvent {
  enum Kind {
    PointerDown,
    PointerMove,
    PointerUp,
    Wheel,
    Back,
    Text,
    Backspace,
    Enter,
    Key,  // Any other; `text` names it, as "X" or "Left".
    FocusGained,
    FocusLost,
    Exposed,  // The window was resized or must be drawn again.
    Close,    // The window's close button, which the game may answer with a question.
    Quit,     // The end, which the player has chosen.
  };

  Kind kind;
  Vec2 pixel;
  float wheel = 0;  // Notches away from the user.
  std::string text;
};

namespace Device {

std::vector<InputEvent> TakeInput();
void SetTextInput(bool on);
bool IsKeyboardVisible();

Vec2 ScreenSize();
Rect SafeArea();
void SetTargetFrameRate(int framesPerSecond);
void SetKeepAwake(bool awake);
void RequestQuit();  // The player's own choice, which nothing questions.

bool IsOnline();  // Reachability only; no request is made.
void Vibrate(float strength, float seconds);
void SetClipboard(std::string_view text);
std::string Clipboard();

// Hands an address to the system's browser, never through a shell. A name without a scheme is a shipped page.
// When the desktop's opener is missing or fails, `onFailure` gets the address in a later frame, so that the
// player can be told where to go by hand.
void OpenUrl(std::string_view url, std::function<void(const std::string& address)> onFailure = {});

std::string AppVersion();
std::string Identifier();  // Random, made on first use and kept in the data directory.

}  // namespace Device
