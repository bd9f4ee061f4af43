/*
 * Runs one game per process and drives its menu for a fuzz target. Start seeds a data directory,
 * points the game at a loopback server, starts the driver, waits for the menu and records the
 * preferences found there. RestorePreferences then writes that record back between inputs, while
 * Reload and Visit move through scenes and panels by frames and taps. All of it shares one
 * heap-allocated Host, so Start must come before RestorePreferences, which reads that record.
 */
#include "fuzz/GameHost.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include "core/state/PrivacyPolicy.h"
#include "core/state/TavrinConstants.h"
#include "game/rules/Constant.h"
#include "platform/Console.h"
#include "platform/Platform.h"
#include "platform/Prefs.h"
#include "player/currency/CurrencyManager.h"
#include "support/Gestures.h"
#include "support/Screen.h"
#include "support/TempDir.h"
#include "support/app/Driver.h"

namespace {

struct Host {
  LoopbackServer server;
  TempDir dataDir, settingsDir;
  std::optional<Driver> driver;
  std::map<std::string, Prefs::Value, std::less<>> preferences;
};

Host* host = nullptr;

void Fail(const char* what) {
  std::fprintf(stderr, "%s\n", what);
  std::abort();
}

}  // namespace

LoopbackServer& GameHost::Start() {
  if (host) return host->server;
  host = new Host;  // Never destroyed: libFuzzer leaves by exit().
  {
    // This Platform lives only for the block, so it is gone before the driver opens the same
    // directory and reads the values committed here.
    const Platform platform({.dataDir = host->dataDir.Path(), .headless = true, .seed = 1});
    PrivacyPolicy::IsPrivacyPolicyAccepted();
    PrivacyPolicy::AcceptPrivacyPolicy(true);
    Prefs::SetInt(CurrencyManager::Key_firstTime_login, 0);
    Prefs::SetInt(TavrinConstants::KEY_COMPENSATED, 1);
    Prefs::SetInt("coin", 5000);
    Prefs::SetFloat(Constant::MorvathGameSpeed, 2.2f);
    Platform::Commit();
  }
  // The remote values may name any address. Requests for another host go to the loopback server as a proxy,
  // which refuses them, so that nothing leaves the machine.
  for (const char* name : {"http_proxy", "https_proxy", "ALL_PROXY"})
    setenv(name, host->server.Url().c_str(), 1);
  // An inherited exemption list would let the hosts it names bypass the proxy set above.
  for (const char* name : {"no_proxy", "NO_PROXY"}) unsetenv(name);
  // The answer has to be in place before the driver starts, as the settings written next send the
  // game to this address.
  host->server.Serve("/config", "{}");
  host->settingsDir.Write("settings.json", R"({"remoteConfigUrl": ")" + host->server.Url("/config") + "\"}");
  host->driver.emplace(std::vector<std::string>{"--data-dir", host->dataDir.Path(), "--settings",
                                                host->settingsDir.PathOf("settings.json"), "--seed", "1",
                                                "--clock", "2027-03-01T10:00:00"});
  const auto inMenu = [] { return Screen::Read().scene == TavrinConstants::SceneNames::MAIN_SCENE; };
  if (!WaitUntil(inMenu, 60)) Fail("the menu never showed");
  Wait(2);
  // Taken after the menu has run for a while, so what the start itself stored belongs to the
  // baseline.
  host->preferences = Prefs::All();
  Console::TakeFaults();
  return host->server;
}

void GameHost::RestorePreferences() {
  // Keys are gathered first and deleted afterwards, so nothing is removed during the walk.
  std::vector<std::string> added;
  for (const auto& [key, value] : Prefs::All())
    if (!host->preferences.contains(key)) added.push_back(key);
  for (const auto& key : added) Prefs::DeleteKey(key);
  for (const auto& [key, value] : host->preferences) {
    // The variant holds one type, so just one of these three writes happens and the key gets its
    // original type back.
    if (const auto* number = std::get_if<int>(&value)) Prefs::SetInt(key, *number);
    if (const auto* number = std::get_if<float>(&value)) Prefs::SetFloat(key, *number);
    if (const auto* text = std::get_if<std::string>(&value)) Prefs::SetString(key, *text);
  }
}

void GameHost::Wait(double seconds) { Gestures::Wait(seconds); }

bool GameHost::WaitUntil(const std::function<bool()>& condition, double seconds) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  // The condition is tested before the deadline, so one that already holds succeeds without
  // running a frame, even with zero seconds.
  while (!condition()) {
    if (std::chrono::steady_clock::now() > end) return false;
    Gestures::Frames(1);
    std::this_thread::sleep_for(std::chrono::microseconds(200));
  }
  return true;
}

void GameHost::Reload(const char* scene, double seconds) {
  Engine::Get().LoadScene(scene);
  Wait(seconds);
}

namespace {

// Taps the frontmost node of that name that a touch reaches.
bool TapIfOffered(const char* name) {
  const std::vector<const Node*> found = Screen::ActiveNamed(name);
  // Goes from the end of the list; a node without a touch point is passed over for the one before
  // it.
  for (auto node = found.rbegin(); node != found.rend(); ++node) {
    if (const auto pixel = Screen::TouchPoint(**node)) {
      Gestures::Tap(*pixel);
      return true;
    }
  }
  return false;
}

}  // namespace

void GameHost::Visit(const char* button, std::initializer_list<const char*> then) {
  if (!TapIfOffered(button)) return;
  Wait(1);
  // Names not on offer cost no wait: with two names both tapped, a visit waits 1 + 4 + 4 + 0.5 =
  // 9.5 seconds.
  for (const char* name : then)
    if (TapIfOffered(name)) Wait(4);
  if (!TapIfOffered("CloseButton")) Gestures::Back();
  Wait(0.5);
}
