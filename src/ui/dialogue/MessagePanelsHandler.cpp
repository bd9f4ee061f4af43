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

// Tells the player that their progress is not being saved, in whichever scene can show it first and after any
// dialogue that is open, so as to take the place of none. Only closing it tells them: one that a scene change
// or another dialogue takes away comes again. A short line follows once storing works again.
class SavingNotice : public Component {
  void Update() override {
    if (Platform::TakeSavingTrouble()) {
      untold = true;
      told = false;
    }
    const auto unsaved = Platform::Unsaved();
    if (!unsaved) {
      untold = false;  // What it would say is no longer so.
      const auto& showLine = MessagePanelsHandler::ShowShortLine;
      if (told && showLine && showLine("Your progress is saved again.")) told = false;
      return;
    }
    if (untold && !IsDialogueOpen()) ShowMessage(NoticeOf(*unsaved));
  }

  static InformativePanelMessage NoticeOf(const UnsavedProgress& unsaved) {
    InformativePanelMessage notice;
    notice.title = "Progress Not Saved";
    notice.message = fmt::format(
        "Your progress cannot be saved just now: {}. It is kept while Morvath runs and saved once {}; if you "
        "close Morvath before then, it is lost.",
        unsaved.why, unsaved.until);
    notice.neutralButtonText = "OK";
    notice.DontShowNeutralBtn = false;
    notice.canCloseWithOverlayPanel = true;
    // Every way the player closes it runs this, and nothing else does.
    notice.neutralAction = [] {
      untold = false;
      told = true;
    };
    return notice;
  }

  bool IsDialogueOpen() const {
    return std::ranges::any_of(GetNode().Children(), [](const Node* child) {
      const auto* view = child->Get<MessagePanelView>();
      return view && child->IsActive();
    });
  }

  // Scenes without dialogues may come between.
  static inline bool untold = false;  // Trouble that the player has not closed a notice of.
  static inline bool told = false;    // They closed one, and have not heard that storing works again.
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
