// Plays the whole app as a player would, through the driver's commands. Derive from FlowTest or AppTest.
//
//   WithData([] { Prefs::SetInt("key", 1); });
//   Start();
//   Tap("AcceptAndContinueButton");
//   WaitForScene("Main_Menu_template");
//
// A step that cannot be taken ends the test with a list of what is on the screen. Times are virtual seconds.
#pragma once

#include <gtest/gtest.h>

#include <functional>

#include "platform/Files.h"
#include "platform/Prefs.h"
#include "support/Screen.h"
#include "support/TempDir.h"

class PlayTest : public testing::Test {
 protected:
  static constexpr double kPatience = 30;

  // Read by each Start.
  std::string settings;  // A JSON object of overrides.
  std::uint64_t seed = 1;
  std::string clock = "2027-03-01T10:00:00";
  std::string size = "1280x720";
  TempDir dataDir;
  std::string dataFolder = dataDir.Path();  // Where the app keeps its data, dataDir or another.
  std::function<void()> beforeLaunch;  // Once the test's own files are written, as to make the disk full.

  // Opens the data directory while the app is not running, so that `access` can use Prefs and Files.
  void WithData(const std::function<void()>& access);

  void Start();  // Also runs the first frame.
  virtual void Quit() = 0;

  void Wait(double seconds);
  void WaitUntil(const std::function<bool(const Screen&)>& condition, double seconds = kPatience,
                 std::string_view what = "a condition");
  void WaitFor(std::string_view name, double seconds = kPatience);
  void WaitForText(std::string_view part, double seconds = kPatience);
  void WaitForScene(std::string_view scene, double seconds = kPatience);

  // Waits until the node is tappable and has stopped moving.
  void Tap(std::string_view name, double seconds = kPatience);
  void TapAt(Vec2 pixel);
  void Drag(Vec2 from, Vec2 to);
  void Back() { Command("back"); }
  void Close() { Command("close"); }  // The window's close button.
  void Type(const std::string& text) { Command("type " + text); }
  void SetFocus(bool focused) { Command(focused ? "focus on" : "focus off"); }
  void SetOnline(bool online) { Command(online ? "online on" : "online off"); }
  void ShiftClock(double seconds);
  void Shot(const std::string& path) { Command("shot " + path); }

  // Only nodes that have text or take touches can be seen.
  Screen State();
  std::string Scene() { return State().scene; }
  bool Has(std::string_view name) { return State().Find(name); }
  bool CanTap(std::string_view name);
  std::string Text(std::string_view name);
  bool ShowsText(std::string_view part) { return State().ShowsText(part); }

  std::map<std::string, Prefs::Value> Prefs();
  int PrefInt(const std::string& key, int fallback = 0);
  std::string PrefString(const std::string& key);

  virtual void Launch(const std::vector<std::string>& arguments) = 0;
  virtual std::string Exchange(const std::string& line) = 0;  // The answer as it is, even an error.

 private:
  std::string Command(const std::string& line);

  TempDir _settingsDir;
};
