#include "ui/dialogue/MessagePanelsHandler.h"

#include <fmt/core.h>

#include "platform/Platform.h"
#include "ui/dialogue/DialogueBox.h"
#include "ui/dialogue/MessagePanelsLoader.h"
#include "ui/theme/Theme.h"
#include "ui/widgets/LoadingPanel.h"

namespace {

MessagePanelTemplate Dialogue(const char* name, bool withImage) {
  return {name, [=](Node& parent) -> MessagePanelView& { return BuildDialogueBox(parent, name, withImage); }};
}

MessagePanelTemplate TemplateFor(const PanelMessage& record) {
  if (std::holds_alternative<AdConfirmativePanelMessage>(record))
    return Dialogue("DialogueBoxForAdConfirmation", true);
  if (!CommonPart(record).image.empty()) return Dialogue("DialogueBoxWithImage", true);
  return Dialogue("DialogueBoxWithOutImage", false);
}

// Tells the player once that their progress is not being saved, in whichever scene can show it first, and
// after any dialogue that is open, so as to take the place of none.
class SavingNotice : public Component {
  void Update() override {
    if (!untold) untold = Platform::TakeSavingTrouble();
    if (!untold || IsDialogueOpen()) return;
    InformativePanelMessage notice;
    notice.title = "Progress Not Saved";
    notice.message = fmt::format(
        "Your progress cannot be saved just now: {}. Play on; it is kept, and saved as soon as it can be.",
        *std::exchange(untold, std::nullopt));
    notice.neutralButtonText = "OK";
    notice.DontShowNeutralBtn = false;
    notice.canCloseWithOverlayPanel = true;
    ShowMessage(notice);
  }

  bool IsDialogueOpen() const {
    return std::ranges::any_of(GetNode().Children(), [](const Node* child) {
      const auto* view = child->Get<MessagePanelView>();
      return view && child->IsActive();
    });
  }

  static inline std::optional<std::string> untold;  // Scenes without dialogues may come between.
};

}  // namespace

MessagePanelsHandler::MessagePanelsHandler(Ref<LoadingPanel> loadingPanel) : _loadingPanel(loadingPanel) {}

void MessagePanelsHandler::ShowMessageInPanel(const PanelMessage& record) {
  OnMessageToViewObtained.Raise(record, TemplateFor(record));
}

void MessagePanelsHandler::ShowNoInternetPanel(bool show) { _loadingPanel->ShowNoInternetMessage(show); }

void ShowMessage(const PanelMessage& record) {
  if (auto* handler = MessagePanelsHandler::GetInstance()) handler->ShowMessageInPanel(record);
}

void BuildMessagePanels(Node& sceneRoot) {
  Node& dialogues = sceneRoot.Add("Dialogues").Stretch().SetOrder(Theme::kDialogueOrder);
  dialogues.Attach<MessagePanelsLoader>();
  dialogues.Attach<MessagePanelsHandler>(BuildLoadingPanel(sceneRoot));
  dialogues.Attach<SavingNotice>();
}
