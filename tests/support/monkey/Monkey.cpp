/*
 * Plays the running app at random, in moods that last some steps. The earnest mood hands over to a
 * player who wants to get on, the curious one seeks rarely touched controls and the frantic one
 * misuses the device. After a step Look reads the screen anew for the next one and lets the
 * watchdog check it. The counts in _seen steer the curious choice and mark panels that are new.
 */
#include "support/monkey/Monkey.h"

#include <fmt/core.h>

#include "core/log/ReportsLog.h"
#include "core/state/TavrinConstants.h"
#include "engine/Engine.h"
#include "platform/Console.h"
#include "platform/VirtualDevice.h"
#include "support/Gestures.h"
#include "ui/panels/PanelWithTween.h"

namespace {

constexpr double kHour = 3600, kDay = 24 * kHour;

void Note(const std::string& step) { Console::Info("monkey: " + step); }

// An inactive node hides its whole branch, so panels below it do not count as open.
void CollectOpenPanels(const Node& node, std::vector<std::string>& names) {
  if (!node.IsActive()) return;
  if (node.Get<PanelWithTween>()) names.push_back(node.Name());
  for (const Node* child : node.Children()) CollectOpenPanels(*child, names);
}

bool Leaves(const ScreenNode& control) {
  return control.text == "Exit" || control.name.starts_with("Table_");
}

bool EndsTheGame(const ScreenNode& control) {
  return control.name == "ExitConfirmButton" || control.name == "NewGameButton";
}

// Around the end of a round the game opens and closes things by itself, so mischief finds the most there.
bool IsTurningPoint(const Screen& screen) {
  return screen.scene == TavrinConstants::SceneNames::GAME_SCENE && ScriptedPlayer::Hand(screen).empty();
}

// The 52 cards count as one control, and so do the bids, the avatars and the like.
std::string KindOf(const std::string& name) { return name.substr(0, name.find_first_of("_0123456789")); }

}  // namespace

Monkey::Monkey(std::uint64_t seed) : _random(seed), _screen(Screen::Read()) {
  // Events, taps and panels share one map of counts and are told apart by the word in front of the
  // name.
  _events =
      ReportsLog::OnAnalyticsLog.Subscribe([this](const std::string& name) { ++_seen["event " + name]; });
}

void Monkey::Step() {
  _hasGotOn |= _player.HasJustGotOn();
  const bool earnest = _mood == Mood::earnest;
  const bool hasHadEnough = _stepsInMood <= 0 || (earnest && IsTurningPoint(_screen) && Below(6) == 0);
  // An earnest spell ends only once the player has got on since it began, however far the step
  // count has run below zero. This gives a game that is stuck the time to be noticed as such.
  if (hasHadEnough && (!earnest || _hasGotOn)) ChangeMood();
  --_stepsInMood;
  Step(_mood);
}

void Monkey::ChangeMood() {
  _mood = OneOf({Mood::earnest, Mood::curious, Mood::frantic});
  // Half of the earnest spells last a single step, so mischief often follows closely on a normal
  // move.
  _stepsInMood = _mood == Mood::earnest ? OneOf({1, 1, 30, 200}) : OneOf({2, 5, 10, 30, 60});
  _hasGotOn = false;
  _player.atTable.bid = OneOf({1, 2, 3, 4, 8});
}

void Monkey::Step(Mood mood) {
  if (Engine::Get().IsQuitting()) return;
  ++_seen["steps"];
  // The other moods touch the screen too, so the player's count of idle steps starts again and
  // their mischief is not held against the game.
  if (mood != Mood::earnest) _player.Interrupt();
  switch (mood) {
    case Mood::earnest: _player.Step(_screen); break;
    case Mood::curious: Explore(); break;
    case Mood::frantic: Misbehave(); break;
  }
  if (!Engine::Get().IsQuitting()) Look();
}

void Monkey::Explore() {
  // A frantic spell may have left the device offline.
  VirtualDevice::SetOnline(true);
  // Seven times in eight it lets the ad run on for 3 seconds instead of touching something.
  if (_screen.Find("RewardedAd") && Below(8) > 0) return Rest(3);
  TapControl(true);
  Rest(OneOf({0.4, 0.6, 1.5}));
}

void Monkey::Misbehave() {
  const int roll = Below(100);
  if (roll < 50) {
    TapControl(Below(2));
  } else if (roll < 60) {
    const Vec2 pixel = AnyPixel();
    Note(fmt::format("tap {} {}", pixel.x, pixel.y));
    Gestures::Tap(pixel);
  } else if (roll < 70) {
    const Vec2 from = AnyPixel(), to = AnyPixel();
    Note(fmt::format("drag {} {} {} {}", from.x, from.y, to.x, to.y));
    Gestures::Drag(from, to);
  } else if (roll < 74) {
    // The finger stays down through whatever comes next.
    const Vec2 pixel = AnyPixel();
    Note(fmt::format("hold {} {}", pixel.x, pixel.y));
    VirtualDevice::Send({InputEvent::PointerDown, pixel});
    Gestures::Frames(1);
  } else if (roll < 84) {
    Note("back");
    Gestures::Back();
  } else if (roll < 88) {
    const char* text =
        OneOf({"Ada", " ", "-5", "2147483647", "99999999999999999999", "<b>{}%s", "é🂡\xff\xc3"});
    Note(fmt::format("type {}", text));
    Gestures::Type(text);
  } else if (roll < 93) {
    // Without focus the answer is always to give it back, so the app does not stay in the
    // background for long. With focus, one time in three it is given again, else taken away.
    const bool focused = !Engine::Get().HasFocus() || Below(3) == 0;
    Note(focused ? "focus on" : "focus off");
    Gestures::SetFocus(focused);
  } else if (roll < 96) {
    const bool online = Below(2);
    Note(online ? "online on" : "online off");
    VirtualDevice::SetOnline(online);
  } else {
    const double span = OneOf({90.0, 3 * kHour, kDay, kDay, 3 * kDay, 400 * kDay, 40'000 * kDay});
    // Two shifts in three go forward, the third goes back by the same span.
    const double shift = span * OneOf({1, 1, -1});
    Note(fmt::format("clock {}", shift));
    VirtualDevice::ShiftClock(shift);
  }
  if (Below(2)) Rest(OneOf({0.02, 0.1, 0.25, 1.0}));
}

// First a kind of control is drawn, then one control of that kind, so a full hand of cards weighs
// no more than one button. With `preferRare` four more kinds are drawn and the one counted least
// wins. Controls that end the game are left out two times in three.
void Monkey::TapControl(bool preferRare) {
  std::map<std::string, std::vector<const ScreenNode*>> kinds;
  for (const auto& node : _screen.nodes) {
    if (!node.tappable || (staysAround && Leaves(node)) || (EndsTheGame(node) && Below(3) > 0)) continue;
    kinds["tap " + KindOf(node.name)].push_back(&node);
  }
  if (kinds.empty()) return Rest(0.1);

  const auto any = [&] { return std::next(kinds.begin(), Below(kinds.size())); };
  auto chosen = any();
  for (int tries = preferRare ? 4 : 0; tries > 0; --tries)
    if (const auto other = any(); Count(other->first) < Count(chosen->first)) chosen = other;
  ++_seen[chosen->first];
  const ScreenNode& control = *chosen->second[Below(chosen->second.size())];
  Note("tap " + control.name);
  Gestures::Tap(control.pixel);
}

void Monkey::Rest(double seconds) {
  Note(fmt::format("wait {}", seconds));
  Gestures::Wait(seconds);
}

// Half of them lie on something.
Vec2 Monkey::AnyPixel() {
  if (!_screen.nodes.empty() && Below(2)) return _screen.nodes[Below(_screen.nodes.size())].pixel;
  const Vec2 size = Device::ScreenSize();
  return {static_cast<float>(Below(size.x)), static_cast<float>(Below(size.y))};
}

void Monkey::Look() {
  _screen = Screen::Read();
  // The list must be empty before it is filled, and the old one is needed to tell which panels
  // have just opened.
  const auto before = std::exchange(_openPanels, {});
  CollectOpenPanels(Engine::Get().Canvas(), _openPanels);
  bool isWorthDrawing = Below(100) == 0;
  // The |= keeps the count going for each newly opened panel; with || it would be skipped once
  // drawing was decided. A panel is worth drawing the first time it is ever seen.
  for (const auto& name : _openPanels)
    if (std::ranges::count(before, name) == 0) isWorthDrawing |= ++_seen["panel " + name] == 1;
  if (draws && isWorthDrawing) Engine::Get().Draw();
  _watchdog.Check(_screen);
}
