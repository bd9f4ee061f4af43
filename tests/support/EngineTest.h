// A headless engine with an empty scene, on a data directory of its own, with a fixed seed and clock.
// Points are pixels from the top left of a 1280 by 720 screen. Faults left untaken fail the test.
#pragma once

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "platform/Platform.h"
#include "support/Gestures.h"
#include "support/Screen.h"
#include "support/TempDir.h"

class EngineTest : public testing::Test {
 protected:
  EngineTest() { Restart(); }

  // Quits, and starts again on the same directory with the current `options`. Statics keep their values.
  void Restart();
  void Quit();

  Node& Root() { return Engine::Get().SceneRoot(); }

  void Frames(int count) { Gestures::Frames(count); }
  void Wait(double seconds) { Gestures::Wait(seconds); }
  bool WaitUntil(const std::function<bool()>& condition, double seconds = 30);

  // Taps where a touch reaches the node. If none does, it taps its centre and so whatever lies over it.
  void Tap(const Node& node);
  void Tap(std::string_view name);  // Fails the test if no active node has that name.
  void TapAt(Vec2 pixel) { Gestures::Tap(pixel); }
  void Drag(Vec2 from, Vec2 to) { Gestures::Drag(from, to); }
  void Back() { Gestures::Back(); }
  void Type(std::string text) { Gestures::Type(std::move(text)); }
  void SetFocus(bool focused) { Gestures::SetFocus(focused); }
  static Vec2 PixelOf(const Node& node) { return Engine::Get().CanvasToPixel(node.CanvasPosition()); }

  bool Has(std::string_view name) { return Screen::Read().Find(name); }  // With text, or taking touches.
  bool CanTap(std::string_view name);
  std::string Text(std::string_view name);
  bool ShowsText(std::string_view part) { return Screen::Read().ShowsText(part); }
  void Shot(const std::string& path);

  TempDir dataDir;
  PlatformOptions options{
      .dataDir = dataDir.Path(), .headless = true, .seed = 1, .clock = "2027-03-01T10:00:00"};

 private:
  std::optional<Platform> _platform;
  std::optional<Engine> _engine;
};
