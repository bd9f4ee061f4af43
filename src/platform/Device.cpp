/*
 * Gives the game its window, input and machine services. Where Host::IfVirtual yields a device,
 * calls read its settings or record what was asked; otherwise they go to SDL, the window or the
 * operating system. Input is a queue in the host, which TakeInput empties and RequestQuit adds to.
 * Links and the stored identifier go through Launcher and Files in both cases.
 */
#include "platform/Device.h"

#include <SDL.h>
#include <fmt/core.h>
#include <ifaddrs.h>
#include <net/if.h>

#include <random>
#include <utility>

#include "platform/Console.h"
#include "platform/Files.h"
#include "platform/Http.h"
#include "platform/Launcher.h"
#include "platform/host/Host.h"

namespace {

bool HasNetworkInterface() {
  ifaddrs* interfaces = nullptr;
  // A failed query says nothing about the network, so it does not count as being offline.
  if (getifaddrs(&interfaces) != 0) return true;
  bool found = false;
  for (const ifaddrs* it = interfaces; it && !found; it = it->ifa_next) {
    const int family = it->ifa_addr ? it->ifa_addr->sa_family : AF_UNSPEC;
    // The mask must leave RUNNING set and LOOPBACK clear; counting the loopback would make a
    // machine without a network look online.
    found = (family == AF_INET || family == AF_INET6) &&
            (it->ifa_flags & (IFF_RUNNING | IFF_LOOPBACK)) == IFF_RUNNING;
  }
  freeifaddrs(interfaces);
  return found;
}

std::string FileUrl(std::string_view path) {
  std::string url = "file://";
  // Escapes byte by byte, so a space becomes %20 and a UTF-8 character one escape for each of its
  // bytes.
  for (const unsigned char c : path)
    url += std::isalnum(c) || c == '/' || c == '.' ? std::string(1, c) : fmt::format("%{:02X}", c);
  return url;
}

// Empty for what the browser must not be given, since addresses also arrive from servers.
std::string BrowserAddress(std::string_view url) {
  if (IsHttpUrl(url) || url.starts_with("mailto:")) return std::string(url);
  return Files::AssetExists(url) ? FileUrl(Files::AssetPath(url)) : std::string();
}

}  // namespace

std::vector<InputEvent> Device::TakeInput() { return std::exchange(Host::Get().input, {}); }

void Device::SetTextInput(bool on) {
  if (NativeWindow()) on ? SDL_StartTextInput() : SDL_StopTextInput();
}

bool Device::IsKeyboardVisible() {
  if (const auto* device = Host::IfVirtual()) return device->keyboardVisible;
  return SDL_IsScreenKeyboardShown(NativeWindow());
}

Vec2 Device::ScreenSize() {
  const auto* device = Host::IfVirtual();
  return device ? device->size : Host::Get().window->Size();
}

Rect Device::SafeArea() {
  const auto* device = Host::IfVirtual();
  return device ? device->safeArea : Rect{{}, ScreenSize()};
}

void Device::SetTargetFrameRate(int framesPerSecond) {
  Host::Get().framesPerSecond = framesPerSecond > 0 ? framesPerSecond : 60;
}

void Device::SetKeepAwake(bool awake) {
  if (auto* device = Host::IfVirtual()) {
    device->observed.keepAwake = awake;
  } else {
    awake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
  }
}

void Device::RequestQuit() { Host::Get().input.push_back({InputEvent::Quit}); }

bool Device::IsOnline() {
  if (const auto* device = Host::IfVirtual()) return device->online;
  // Callers poll this every frame, and asking the system is slow.
  static double nextCheck = 0;
  static bool online = false;
  // nextCheck starts at 0, so the first call asks the system; calls in the next 2 seconds get the
  // kept answer.
  if (const double now = Host::Get().Seconds(); now >= nextCheck) {
    nextCheck = now + 2;
    online = HasNetworkInterface();
  }
  return online;
}

void Device::Vibrate(float strength, float seconds) {
  if (auto* device = Host::IfVirtual()) {
    device->Observe(device->observed.vibrations, strength);
  } else {
    Host::Get().window->Rumble(strength, seconds);
  }
}

void Device::SetClipboard(std::string_view text) {
  if (auto* device = Host::IfVirtual()) {
    device->clipboard = text;
  } else {
    SDL_SetClipboardText(std::string(text).c_str());
  }
}

std::string Device::Clipboard() {
  if (const auto* device = Host::IfVirtual()) return device->clipboard;
  // SDL hands over ownership of the text, which must go back through SDL_free once it has been
  // copied.
  const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
  return text ? text.get() : "";
}

void Device::OpenUrl(std::string_view url, std::function<void(const std::string& address)> onFailure) {
  const std::string address = BrowserAddress(url);
  // A refused address ends here, with a warning and without a call to onFailure.
  if (address.empty())
    return Console::Warning(fmt::format("\"{}\" is neither a web address nor a shipped page", url));
  std::string opener = "xdg-open";
  if (auto* device = Host::IfVirtual()) {
    device->Observe(device->observed.urls, std::string(url));
    if (device->urlOpener.empty()) return;
    opener = device->urlOpener;
  }
  // The callback runs after this function has returned, so it holds its own address and handler.
  Launcher::Start({opener, address}, [address, onFailure = std::move(onFailure)](bool opened) {
    if (opened) return;
    Console::Error(fmt::format("cannot open {}", address));
    if (onFailure) onFailure(address);
  });
}

std::string Device::AppVersion() { return MORVATH_VERSION; }

std::string Device::Identifier() {
  constexpr std::string_view kFile = "device_id";
  std::string id = Files::Read(kFile).value_or("");
  // Accepts just the form made below, 32 lowercase hex digits; a missing, cut or altered file
  // leads to a new identifier.
  if (id.size() == 32 && id.find_first_not_of("0123456789abcdef") == std::string::npos) return id;

  // A generator of its own, so that the first use does not shift the game's draws.
  std::random_device entropy;
  // The same host seed gives the same identifier; without one, two 32-bit draws are joined into a
  // 64-bit seed.
  std::mt19937_64 generator(Host::Get().seed.value_or(std::uint64_t{entropy()} << 32 | entropy()));
  // Padding each half to 16 digits gives the 32 that the check above demands, even when a draw
  // begins with zeros.
  id = fmt::format("{:016x}", generator());
  id += fmt::format("{:016x}", generator());
  // Moves a rejected file out of the way first, so that the new identifier does not overwrite it.
  Files::MoveAside(kFile);
  Files::Write(kFile, id);
  return id;
}
