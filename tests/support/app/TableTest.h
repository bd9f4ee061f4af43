// Plays at the table, on top of FlowTest or AppTest.
#pragma once

#include "core/state/PrivacyPolicy.h"
#include "core/state/TavrinConstants.h"
#include "game/rules/Constant.h"
#include "platform/Prefs.h"
#include "player/currency/CurrencyManager.h"
#include "support/app/SavedGames.h"
#include "support/app/ScriptedPlayer.h"

// Base is a template parameter, so its members are reached through this->; without it the compiler
// would not look for them there.
template <class Base>
class TableTest : public Base {
 protected:
  static constexpr int kCoins = 5000;
  static constexpr auto kSavedGameKey = TavrinConstants::Key::KEY_GAME_SAVED_DATA;

  // A returning player who likes a quick game.
  TableTest() {
    this->WithData([] {
      PrivacyPolicy::IsPrivacyPolicyAccepted();
      PrivacyPolicy::AcceptPrivacyPolicy(true);
      ::Prefs::SetInt(CurrencyManager::Key_firstTime_login, 0);
      ::Prefs::SetInt("coin", kCoins);
      ::Prefs::SetFloat(Constant::MorvathGameSpeed, 2.2f);
    });
  }

  void Store(const std::string& record) {
    this->WithData([&] { ::Prefs::SetString(kSavedGameKey, record); });
  }
  // Waits for the panel to appear before waiting for it to go. Its absence alone would also hold
  // before it had opened.
  void StartAndResume() {
    this->Start();
    this->WaitFor("PanelLoadingSavedGame");
    this->WaitUntil([](const Screen& screen) { return !screen.Find("PanelLoadingSavedGame"); });
  }
  void Resume(const GameSketch& sketch) {
    Store(WriteSaveState(MakeSavedGame(sketch)));
    StartAndResume();
  }

  std::optional<SaveStateMorvath> SavedGame() { return ParseSaveState(this->PrefString(kSavedGameKey)); }
  int Coins() { return this->PrefInt("coin"); }
  // As stored in the profile.
  int Stat(const std::string& name) {
    // The quotes and the colon make the whole name match, so "xp" does not stop at a longer name
    // that begins with it. A name that is not stored counts as 0.
    const std::string profile = this->dataDir.Read("Key_player_info_save.txt"), key = '"' + name + "\":";
    const std::size_t at = profile.find(key);
    return at == std::string::npos ? 0 : std::stoi(profile.substr(at + key.size()));
  }

  // Lets the scripted player go on, looking ten times a second.
  void PlayUntil(const std::function<bool(const Screen&)>& isDone) {
    this->WaitUntil(
        [&](const Screen& screen) {
          // Tested before the touch, so the screen that satisfies it is left as it is. After a
          // touch the answer is still false, and the next look judges what the touch did.
          if (isDone(screen)) return true;
          if (const auto touch = player.NextTouch(screen)) {
            touch->dragTo ? this->Drag(touch->at, *touch->dragTo) : this->TapAt(touch->at);
          }
          return false;
        },
        600, "the game to get there");
  }
  void PlayUntilControl(std::string_view name) {
    PlayUntil([&](const Screen& screen) { return screen.Find(name) && screen.Find(name)->tappable; });
  }
  void PlayToTheEnd() { PlayUntil(ScriptedPlayer::IsGameOver); }

  // Kept from one PlayUntil to the next, so a bid that was half made when one ended is confirmed
  // in the following one.
  ScriptedPlayer player;
};
