/*
 * Plays the app through text commands. Actions are formatted into a line and go through Command to
 * the Exchange of the derived class, and an answer that is an error becomes an exception. Waiting
 * is polling: WaitUntil reads the screen through State, tests a condition and lets a little
 * virtual time pass before it looks again.
 */
#include "support/app/PlayTest.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "platform/Platform.h"

namespace {

constexpr double kPollSeconds = 0.1;

// A missing key gives the fallback. A key that holds another type makes std::get throw, so a value
// of the wrong type is not mistaken for an absent one.
template <class T>
T ValueOr(const std::map<std::string, Prefs::Value>& values, const std::string& key, T fallback) {
  const auto found = values.find(key);
  return found == values.end() ? fallback : std::get<T>(found->second);
}

}  // namespace

void PlayTest::WithData(const std::function<void()>& access) {
  // The platform lives until the end of this function, so `access` runs while it is open, and it
  // is closed again before the app starts.
  const Platform platform({.dataDir = dataFolder, .headless = true, .seed = seed, .clock = clock});
  access();
}

void PlayTest::Start() {
  _settingsDir.Write("settings.json", settings.empty() ? "{}" : settings);
  if (beforeLaunch) beforeLaunch();
  Launch({"--data-dir", dataFolder, "--settings", _settingsDir.PathOf("settings.json"), "--seed",
          std::to_string(seed), "--clock", clock, "--size", size});
  Wait(0);
}

std::string PlayTest::Command(const std::string& line) {
  std::string answer = Exchange(line);
  if (answer.starts_with("{\"error\":")) throw std::runtime_error(answer);
  return answer;
}

void PlayTest::Wait(double seconds) { Command(fmt::format("wait {}", seconds)); }
void PlayTest::TapAt(Vec2 pixel) { Command(fmt::format("tap {} {}", pixel.x, pixel.y)); }
void PlayTest::Drag(Vec2 from, Vec2 to) {
  Command(fmt::format("drag {} {} {} {}", from.x, from.y, to.x, to.y));
}
void PlayTest::ShiftClock(double seconds) { Command(fmt::format("clock {}", seconds)); }

// Looks before it waits, so a condition that already holds costs no time. The limit is tested
// after a failed look: with 0 seconds there are two looks, 0.1 s apart, before it throws.
void PlayTest::WaitUntil(const std::function<bool(const Screen&)>& condition, double seconds,
                         std::string_view what) {
  for (double waited = 0;; waited += kPollSeconds) {
    const Screen screen = State();
    if (condition(screen)) return;
    if (waited > seconds)
      throw std::runtime_error(fmt::format("waited {} s for {}; {}", seconds, what, screen.Describe()));
    Wait(kPollSeconds);
  }
}

void PlayTest::WaitFor(std::string_view name, double seconds) {
  WaitUntil([&](const Screen& screen) { return screen.Find(name); }, seconds, name);
}

void PlayTest::WaitForText(std::string_view part, double seconds) {
  WaitUntil([&](const Screen& screen) { return screen.ShowsText(part); }, seconds, part);
}

void PlayTest::WaitForScene(std::string_view scene, double seconds) {
  WaitUntil([&](const Screen& screen) { return screen.scene == scene; }, seconds, scene);
}

void PlayTest::Tap(std::string_view name, double seconds) {
  constexpr float kStill = 4;  // Pixels between two looks; a button may pulse for ever.
  std::optional<Vec2> pixel;
  // Compares the node's place in two successive looks, so the first look can never pass. A button
  // seen at x 600, 610 and 612 is tapped on the third look: 10 pixels are too many, 2 are few
  // enough. A node that vanishes or stops being tappable clears the place, and the comparison
  // starts anew.
  const auto hasSettled = [&](const Screen& screen) {
    const auto* node = screen.Find(name);
    const auto before =
        std::exchange(pixel, node && node->tappable ? std::optional(node->pixel) : std::nullopt);
    return before && pixel && (*pixel - *before).Length() <= kStill;
  };
  WaitUntil(hasSettled, seconds, fmt::format("a tappable {}", name));
  TapAt(*pixel);
}

Screen PlayTest::State() {
  const auto state = nlohmann::json::parse(Command("state"));
  Screen screen{state["scene"]};
  for (const auto& node : state["nodes"]) {
    screen.nodes.push_back({node["name"],
                            {node["x"], node["y"]},
                            {node["w"], node["h"]},
                            node.value("text", ""),
                            node["tappable"]});
  }
  return screen;
}

bool PlayTest::CanTap(std::string_view name) {
  const Screen screen = State();
  const auto* node = screen.Find(name);
  return node && node->tappable;
}

std::string PlayTest::Text(std::string_view name) {
  const Screen screen = State();
  const auto* node = screen.Find(name);
  return node ? node->text : "";
}

// Uses Exchange and not Command, so a stored key named "error" is read as data. The form of the
// JSON number decides the type held: 1 becomes an int, 1.0 a float.
std::map<std::string, Prefs::Value> PlayTest::Prefs() {
  std::map<std::string, ::Prefs::Value> values;
  const auto answer = nlohmann::json::parse(Exchange("prefs"));
  for (const auto& [key, value] : answer.items()) {
    if (value.is_string()) values.emplace(key, value.get<std::string>());
    if (value.is_number_integer()) values.emplace(key, value.get<int>());
    if (value.is_number_float()) values.emplace(key, value.get<float>());
  }
  return values;
}

int PlayTest::PrefInt(const std::string& key, int fallback) { return ValueOr(Prefs(), key, fallback); }
std::string PlayTest::PrefString(const std::string& key) { return ValueOr(Prefs(), key, std::string()); }
