/*
 * Takes one step at a time towards playing cards. It touches the first control from a ranked list,
 * else a table, else leaves the choice to the scripted player at the table. Progress is compared
 * before and after each step, and too many steps without a change end the run with Broken.
 */
#include "support/monkey/EarnestPlayer.h"

#include "core/state/TavrinConstants.h"
#include "engine/Engine.h"
#include "game/rules/Constant.h"
#include "platform/Console.h"
#include "platform/Prefs.h"
#include "support/Gestures.h"
#include "support/monkey/Watchdog.h"

namespace {

constexpr double kPause = 0.6;
// Counted in steps: at 0.6 s each, 150 of them are at least 90 seconds without progress.
constexpr int kPatience = 150;

// The best first. Skipping an ad is not among them.
constexpr const char* kWaysOn[] = {
    "AcceptAndContinueButton", "CollectButton", "ExitCancelButton", "NextRound", "Home",    "CloseButton",
    "NegativeButton",          "NeutralButton", "Resume",           "BtnStart",  "BtnBack", "Table_0"};

// Levels are celebrated one by one, and there may be many.
std::string Progress() {
  // Scene, last level and saved game in one string, so a change in any of them counts as getting
  // on.
  return Engine::Get().SceneName() + std::to_string(TavrinConstants::LastLevel()) +
         Prefs::GetString(TavrinConstants::Key::KEY_GAME_SAVED_DATA);
}

}  // namespace

void EarnestPlayer::Step(const Screen& screen) {
  const std::string before = Progress();
  if (const auto touch = NextTouch(screen))
    touch->dragTo ? Gestures::Drag(touch->at, *touch->dragTo) : Gestures::Tap(touch->at);
  Gestures::Wait(kPause);
  _idleSteps = Progress() == before ? _idleSteps + 1 : 0;
  if (_idleSteps > kPatience) throw Broken("there is no way on");
}

std::optional<ScriptedPlayer::Touch> EarnestPlayer::NextTouch(const Screen& screen) {
  const auto tap = [](const ScreenNode& node) {
    Console::Info("player: " + node.name);
    return ScriptedPlayer::Touch{node.pixel};
  };
  for (const char* name : kWaysOn)
    if (const auto* control = screen.Control(name)) return tap(*control);
  // Towards the free table, which is the first.
  for (const auto& node : screen.nodes)
    if (node.tappable && node.name.starts_with("Table_")) return tap(node);

  // Read at each look, so a change of the setting decides how the next card is thrown.
  atTable.throwsByTap = Prefs::GetInt(Constant::Key_TouchToThrow) == 1;
  return atTable.NextTouch(screen);
}
