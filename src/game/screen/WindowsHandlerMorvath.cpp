/*
 * Decides what the back key does at the table and carries out the exit to the main scene. A press
 * passes a chain of checks, from the re-deal notice and an abandoned game to the entry screen, and
 * only then toggles the exit panel.
 */
#include "game/screen/WindowsHandlerMorvath.h"

#include "core/scenes/TavrinUtil.h"
#include "game/conductor/GameManagerMorvath.h"
#include "game/entry/GameEntryController.h"
#include "game/scene/GameSpeed.h"
#include "game/scoreboard/MorvathHandValueCalculator.h"
#include "game/screen/UIManagerMorvath.h"
#include "game/settings/SettingsMorvath.h"
#include "ui/panels/ScenePanelsManager.h"

// The request comes only when no dialogue has taken the key for itself.
WindowsHandlerMorvath::WindowsHandlerMorvath() {
  Listen(PanelsHandlerEvent::OnRequestExitPanelOpen, &WindowsHandlerMorvath::BackButtonPressed);
}

void WindowsHandlerMorvath::BackButtonPressed() {
  auto& screen = UIManagerMorvath::GetInstance();
  if (screen.IsRedistributePanelon() || GameManagerMorvath::GetInstance().IsAbandoned()) return;
  // A game that has not been entered cannot be forfeited.
  if (auto& entry = GameEntryController::GetInstance(); entry.IsOpen()) return entry.BtnBackClicked();

  if (screen.ExitPanelIsActive()) {
    screen.ShowExitPanel(false);
    // Only closing resumes the time scale; opening leaves it to the panels.
    UtilityMorvath::ResumeTimeScale();
  } else {
    // Closing the settings sets IsPlayingGame to true, so it must come before ShowExitPanel sets
    // it to false.
    CloseAllActivePanels();
    screen.ShowExitPanel(true);
  }
}

void WindowsHandlerMorvath::CloseAllActivePanels() {
  auto& settings = SettingsMorvath::GetInstance();
  if (settings.SettingPanelISActive()) settings.ShowSettingMenu(false);
  // Once the round is finished, the hand view stays open behind the exit panel.
  if (!GameManagerMorvath::GetInstance().IsRoundFinished()) {
    MorvathHandValueCalculator::GetInstance().CloseHandViewPanel();
  }
}

void WindowsHandlerMorvath::ExitGame() {
  auto& conductor = GameManagerMorvath::GetInstance();
  GameManagerMorvath::OngoingGame = false;
  // Forfeit comes before Abandon, and a finished round skips it.
  if (!conductor.IsHaatFinished()) conductor.Forfeit();
  conductor.Abandon();
  TavrinUtil::LoadMainScene(GameActionsEnum::game_exit);
}
