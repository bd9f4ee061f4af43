/*
 * Judges one reading of the screen after another and throws Broken at the first rule that fails:
 * logged faults, negative balances, a saved game that cannot be resumed, then two kinds of
 * standstill. The standstill rules compare real time with marks kept from earlier calls, so Check
 * has to run regularly, even while nothing happens.
 */
#include "support/monkey/Watchdog.h"

#include <utility>

#include "core/state/TavrinConstants.h"
#include "engine/time/Time.h"
#include "game/rules/ResumePoint.h"
#include "game/seats/BotsList.h"
#include "platform/Console.h"
#include "platform/Prefs.h"
#include "player/currency/Currency.h"

namespace {

constexpr double kLongestWait = 30, kLongestBarePause = 1;

// These lie beneath every panel.
bool IsUncovered(const Screen& screen) {
  return screen.Control("SettingsButton") || screen.Control("BtnSettings");
}

void CheckBalances(const Screen& screen) {
  for (const char* name : {"CoinBalance", "GemBalance"})
    if (const auto* counter = screen.Find(name); counter && counter->text.starts_with('-'))
      throw Broken("a negative balance is shown");
  // The splash scene answers only for the balances it shows, not for the stored ones.
  if (screen.scene == TavrinConstants::SceneNames::SPLASH_SCENE) return;
  for (const auto currency : {ECurrency::coin, ECurrency::gem})
    if (Currency::GetCurrencyValue(currency) < 0) throw Broken("a balance is negative");
}

}  // namespace

void Watchdog::Check(const Screen& screen) {
  if (const auto faults = Console::TakeFaults(); !faults.empty()) throw Broken("fault: " + faults.front());
  CheckBalances(screen);
  CheckSavedGame();

  const double now = Time::RealNow();
  if (std::ranges::any_of(screen.nodes, &ScreenNode::tappable)) _lastControl = now;
  if (now - _lastControl > kLongestWait) throw Broken("there is nothing to tap, and waiting does not help");
  // A stopped clock is excused while a panel covers the settings buttons; otherwise it may last
  // one second.
  if (Time::Scale() > 0 || !IsUncovered(screen)) _lastExplainedPause = now;
  if (now - _lastExplainedPause > kLongestBarePause) throw Broken("time stands still without a panel");
}

// The one found at the start may be a test's forgery; those that the game writes must be resumable.
void Watchdog::CheckSavedGame() {
  const std::string saved = Prefs::GetString(TavrinConstants::Key::KEY_GAME_SAVED_DATA);
  // Replaced before any check, so that a save is judged once, when it changes. The first call only
  // remembers.
  const auto before = std::exchange(_savedGame, saved);
  if (!before || *before == saved || saved.empty()) return;
  const auto game = ParseSaveState(saved);
  if (!game || FindImpossibility(*game, std::ssize(BotsList::BotProfileList)))
    throw Broken("the saved game cannot be resumed: " + saved);
}
