#include "ui/dialogue/MessagePanelsHandler.h"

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
}
