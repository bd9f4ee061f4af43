/*
 * Applies the player's table preferences and opens or closes the panel that edits them. The stored
 * speed fills the slider in Start; changes are saved while the panel is open and take effect when
 * it closes. Opening and closing also switch the top bar and IsPlayingGame.
 */
#include "game/settings/SettingsMorvath.h"

#include "core/scenes/TavrinUtil.h"
#include "game/conductor/GameManagerMorvath.h"
#include "game/scene/GameSpeed.h"
#include "game/screen/UIManagerMorvath.h"
#include "game/touch/PlayOptions.h"
#include "game/touch/TouchHandlerMorvath.h"
#include "ui/panels/ScenePanelsManager.h"

namespace {

constexpr int kLastTrumpChoice = static_cast<int>(Suit::diamond);

}  // namespace

SettingsMorvath::SettingsMorvath(View view) : _view(view) {
  Listen(PanelsHandlerEvent::OnForceCLoseAllPanels, [this] { ShowSettingMenu(false); });
  Listen(view.close->OnClick, [this] { ShowSettingMenu(false); });
  Listen(view.trump->OnClick, &SettingsMorvath::ChangeTrumpCard);
  Listen(view.newGame->OnClick, [] { UIManagerMorvath::GetInstance().LoadNewGame(true); });
  Listen(view.home->OnClick, &SettingsMorvath::HomeButtonPressed);
  Listen(view.speed->OnValueChanged, [this](float speed) {
    // The check keeps values set from code while the panel is shut, as in Start, from being
    // written back as the player's choice.
    if (_settingMenuIsShowing) Prefs::SetFloat(Constant::MorvathGameSpeed, speed);
  });
}

void SettingsMorvath::Start() {
  // The range comes first, so that the stored speed is set against the right limits.
  _view.speed->SetRange(UtilityMorvath::MinSpeed, UtilityMorvath::TopSpeed());
  _view.speed->SetValue(UtilityMorvath::StoredGameSpeed());
  LoadPreviousChanges();
}

void SettingsMorvath::LoadPreviousChanges() {
  TouchHandlerMorvath::GetInstance().TouchToThrow = IsTouchToThrowOn();
  LoadTrumpCard(Prefs::GetInt(Constant::TrumpForMorvath));
}

void SettingsMorvath::ShowSettingMenu(bool show) {
  // The force-close event calls this even when the panel is already shut. Stopping here keeps such
  // a call from setting IsPlayingGame or the time scale.
  if (std::exchange(_settingMenuIsShowing, show) == show) return;
  UIManagerMorvath::GetInstance().ShowTopPanel(!show);
  GameManagerMorvath::GetInstance().IsPlayingGame = !show;
  _view.panel->SetActive(show);
  if (show) return;
  UtilityMorvath::SetTimeScale(_view.speed->Value());
  TouchHandlerMorvath::GetInstance().TouchToThrow = IsTouchToThrowOn();
}

void SettingsMorvath::ChangeTrumpCard() {
  const int stored = Prefs::GetInt(Constant::TrumpForMorvath);
  // Steps through 0 to kLastTrumpChoice and back to 0. A stored value of -1 counts as 0 and so
  // gives 1.
  const int choice = stored >= kLastTrumpChoice ? 0 : std::max(stored, 0) + 1;
  Prefs::SetInt(Constant::TrumpForMorvath, choice);
  LoadTrumpCard(choice);
}

// Only a picture: the trump is always spades.
void SettingsMorvath::LoadTrumpCard(int choice) {
  // A stored value outside the range shows the spade.
  const Suit suit = choice >= 0 && choice <= kLastTrumpChoice ? static_cast<Suit>(choice) : Suit::spade;
  _view.trumpImage->SetSprite("Images/TrumpCards/" + std::string(SuitName(suit)));
}

void SettingsMorvath::HomeButtonPressed() {
  // Closing sets IsPlayingGame to true and opening the exit panel sets it to false, so this order
  // leaves the game paused behind the question.
  ShowSettingMenu(false);
  UIManagerMorvath::GetInstance().ShowExitPanel(true);
}

void SettingsMorvath::GoToHome() {
  // Unlike WindowsHandlerMorvath::ExitGame, this calls no Forfeit.
  GameManagerMorvath::GetInstance().Abandon();
  TavrinUtil::LoadMainScene(GameActionsEnum::game_exit);
}
