// The other side of a headless Platform: what a player and a device would do to it, and what they would
// notice.
#pragma once

#include <string>
#include <vector>

#include "platform/Device.h"

namespace VirtualDevice {

void Send(InputEvent event);  // Arrives with the next frame.
void SetOnline(bool online);
void ShiftClock(double seconds);
void SetSafeArea(Rect pixels);
void SetKeyboardVisible(bool visible);
// Also hands each address that the game opens to this program, as the desktop would; empty, as at first,
// hands it to none.
void SetUrlOpener(std::string program);

// The most recent outputs, oldest first.
struct Outputs {
  std::vector<std::string> sounds, urls;
  std::vector<float> vibrations;
  bool keepAwake = false;
};
Outputs& Observed();

}  // namespace VirtualDevice
