/*
 * Plays the player and the device of a headless Platform by changing the host's virtual state and
 * queuing input. Everything but Send goes through State, which throws std::logic_error where there
 * is no virtual host.
 */
#include "platform/VirtualDevice.h"

#include "platform/host/Host.h"

namespace {

Host::Virtual& State() {
  auto* device = Host::IfVirtual();
  if (!device) throw std::logic_error("VirtualDevice needs a headless Platform");
  return *device;
}

}  // namespace

void VirtualDevice::Send(InputEvent event) { Host::Get().input.push_back(std::move(event)); }
void VirtualDevice::SetOnline(bool online) { State().online = online; }
void VirtualDevice::SetKeyboardVisible(bool visible) { State().keyboardVisible = visible; }
void VirtualDevice::SetUrlOpener(std::string program) { State().urlOpener = std::move(program); }
VirtualDevice::Outputs& VirtualDevice::Observed() { return State().observed; }

void VirtualDevice::SetSafeArea(Rect pixels) {
  State().safeArea = pixels;
  Send({InputEvent::Exposed});
}

// Like a device's own clock, it cannot leave the calendar.
void VirtualDevice::ShiftClock(double shift) {
  using namespace std::chrono;
  constexpr UtcTime kFirst = sys_days(1y / 1 / 2), kLast = sys_days(9999y / 1 / 1);
  // Limited first, so that the conversion cannot overflow: 1e12 seconds are 1e15 milliseconds,
  // well inside 64 bits.
  const auto step = round<milliseconds>(duration<double>(std::clamp(shift, -1e12, 1e12)));
  State().clockAtStart = std::clamp(State().clockAtStart + step, kFirst, kLast);
}
