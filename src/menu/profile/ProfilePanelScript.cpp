/*
 * Fills the profile panel and lets the player change the name. Each opening hides the name editor
 * and reads the statistics afresh. The edit button opens the editor with the current name, and
 * both the done button and submitting the field lead to the same check before Profile takes the
 * name.
 */
#include "menu/profile/ProfilePanelScript.h"

#include "core/format/Text.h"
#include "menu/home/MainSceneUiManager.h"
#include "player/profile/Profile.h"

ProfilePanelScript::ProfilePanelScript(const View& view) : _view(view) {
  Listen(view.NameEditButton->OnClick, &ProfilePanelScript::ShowNameEditPanel);
  Listen(view.NameEditDoneButton->OnClick, &ProfilePanelScript::NameEditDone);
  Listen(view.UserNameInputField->OnSubmit, &ProfilePanelScript::NameEditDone);
  // The manager is looked up on the click, so it need not exist yet when the panel is built.
  Listen(view.ProfileAvatarEditButton->OnClick, [] { MainSceneUiManager::GetInstance()->ShowAvatarPanel(); });
  ListenWhileActive(Profile::OnPlayerInfoUpdated,
                    [this](const ProfileFullData& info) { _view.UserNameInputField->SetText(info.name); });
}

void ProfilePanelScript::OnEnable() {
  _view.NameEditPanel->SetActive(false);
  UpdatePlayerStats();
}

void ProfilePanelScript::UpdatePlayerStats() {
  const Career& stats = Profile::GetPlayerStatsOfAGameMode(EGameMode::classic);
  const auto& bars = _view.ProgressIndicatorList;
  // Each bar sets a count against the one it is drawn from: completed against started, won against
  // completed, double wins against wins. The list must hold all four bars.
  bars[0]->SetProgressValues(stats.games_started, stats.games_completed, "Started", "Completed",
                             "Games Completed");
  bars[1]->SetProgressValues(stats.games_completed, stats.games_won, "Completed", "Wins", "Game Wins");
  bars[2]->SetProgressValues(stats.games_won, stats.double_win, "All Wins", "2x Wins", "Double Wins");
  bars[3]->SetProgressValues(stats.bet_8_hand, stats.win_8_bid, "Bids", "Wins", "8 Hands Wins");
}

void ProfilePanelScript::ShowNameEditPanel() {
  _view.NameEditPanel->SetActive(true);
  _view.UserNameInputField->SetText(Profile::GetPlayerName());
  _view.UserNameInputField->Focus();
}

void ProfilePanelScript::NameEditDone() {
  TextField& input = *_view.UserNameInputField;
  // A name made only of blanks is not accepted; the editor stays open and the field takes the
  // focus again.
  if (Text::Trim(input.Text()).empty()) return input.Focus();
  Profile::SetPlayerName(input.Text());
  _view.NameEditPanel->ClosedWithButtonClick();
}
