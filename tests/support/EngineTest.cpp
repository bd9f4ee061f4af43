/*
 * Runs a platform and an engine for one test and turns names of nodes into touches and readings.
 * The engine is built on the platform, so it is created second and destroyed first.
 */
#include "support/EngineTest.h"

void EngineTest::Restart() {
  Quit();
  _platform.emplace(options);
  _engine.emplace();
}

// Calling this twice does no harm, so a test may quit, change files and then call Restart.
void EngineTest::Quit() {
  _engine.reset();
  _platform.reset();
}

// Checks before each frame, so a condition that already holds costs none. At 60 frames a second,
// 0.2 seconds allow 12.
bool EngineTest::WaitUntil(const std::function<bool()>& condition, double seconds) {
  for (int frame = 0; frame < seconds * 60 && !condition(); ++frame) Frames(1);
  return condition();
}

void EngineTest::Tap(const Node& node) { TapAt(Screen::TouchPoint(node).value_or(PixelOf(node))); }

void EngineTest::Tap(std::string_view name) {
  const std::vector<const Node*> found = Screen::ActiveNamed(name);
  // The assertion leaves only this function, and the calling test goes on after the failure.
  ASSERT_FALSE(found.empty()) << "No " << name << "; " << Screen::Read().Describe();
  // Several nodes may share a name. The search runs from the last one back and takes the first
  // that a touch can reach.
  const auto reachable =
      std::find_if(found.rbegin(), found.rend(), [](const Node* node) { return Screen::TouchPoint(*node); });
  Tap(reachable == found.rend() ? *found.back() : **reachable);
}

bool EngineTest::CanTap(std::string_view name) {
  const Screen screen = Screen::Read();
  const auto* node = screen.Find(name);
  return node && node->tappable;
}

std::string EngineTest::Text(std::string_view name) {
  const Screen screen = Screen::Read();
  const auto* node = screen.Find(name);
  // A missing node and one without text look the same here.
  return node ? node->text : "";
}

void EngineTest::Shot(const std::string& path) { EXPECT_TRUE(_engine->SaveScreenshot(path)) << path; }
