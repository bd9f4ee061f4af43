/*
 * Asks the plugins helper whether an update is needed and shows a prompt in the texts it supplies,
 * with built-in ones in place of those left empty. Without an update the follow-up action runs at
 * once; with a light one it waits behind the "later" button; any other type gets a prompt without
 * that way out.
 */
#include "app/update/GameUpdateHelper.h"

#include "core/Settings.h"
#include "core/log/PrintLog.h"
#include "core/state/TavrinConstants.h"
#include "ui/dialogue/DialogueBox.h"
#include "ui/dialogue/Links.h"
#include "ui/theme/Theme.h"

namespace {

std::string Or(const std::string& text, const char* fallback) { return text.empty() ? fallback : text; }

}  // namespace

void GameUpdateHelper::Start() {
  if (TavrinConstants::UpdateAsked) return;
  const auto& helper = *TavrinOfflinePluginsHelper::GetInstance();
  const EUpdateType type = helper.GetUpdateRequirement();
  // Without update data the fields stay empty, and the built-in texts take their place.
  _updateData = helper.GetUpdateData().value_or(UpdateData{});
  GiveUpdateActionOrContinueLogin(type, [type] {
    if (type == EUpdateType::lightUpgrade) PrintLog::Log("Light upgrade selected");
  });
}

void GameUpdateHelper::GiveUpdateActionOrContinueLogin(EUpdateType updateTypeRequired,
                                                       ActionDelegate actionToDoAfterUpdateCheck) {
  // Set even when there is nothing to offer, so that building the menu again in the same run does
  // not ask again.
  TavrinConstants::UpdateAsked = true;
  if (updateTypeRequired == EUpdateType::noUpgrade) return actionToDoAfterUpdateCheck();

  UpdatePanelMessage prompt;
  prompt.title = Or(_updateData.title, "Update");
  prompt.message = Or(_updateData.updateMessage, "New version of the game is available.");
  prompt.positiveButtonText = Or(_updateData.updateButtonText, "Update Now");
  prompt.positiveAction = UpdateApp;
  if (updateTypeRequired == EUpdateType::lightUpgrade) {
    prompt.negativeButtonText = Or(_updateData.updateLaterButtonText, "Update Later");
    prompt.negativeAction = std::move(actionToDoAfterUpdateCheck);
  } else {
    // The insisting form: no closing with escape, no neutral button, and no negative action set.
    prompt.canCloseWithEscapeButton = prompt.DontShowNeutralBtn = false;
    prompt.useOnlyGivenButtonClicks = true;
  }

  // A box of its own, over all others: a later message must not replace a prompt that may not be closed.
  DialogueBox& box = BuildDialogueBox(*GetNode().Parent(), "UpdatePrompt", false);
  box.GetNode().SetOrder(Theme::kDialogueOrder + 1);
  box.Show(prompt);
}

void GameUpdateHelper::UpdateApp() { OpenLink(Settings::Get().links.store); }
