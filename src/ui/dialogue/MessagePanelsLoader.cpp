/*
 * A message raised by the handler arrives here with its template, whose Identifier decides which
 * dialogue shows it.
 */
#include "ui/dialogue/MessagePanelsLoader.h"

MessagePanelView& PanelLoader::GetRequiredPanel(const MessagePanelTemplate& kind) {
  // Destroyed views go first, so that the search below cannot return one and a new one is built
  // instead.
  std::erase_if(_messagePanels, [](auto view) { return !view || view->IsDestroyed(); });
  for (auto view : _messagePanels)
    if (view->Identifier == kind.Identifier) return *view;

  MessagePanelView& view = kind.build(GetNode());
  view.Identifier = kind.Identifier;
  _messagePanels.push_back(view);
  return view;
}

MessagePanelsLoader::MessagePanelsLoader() {
  Listen(MessagePanelsHandler::OnMessageToViewObtained, &MessagePanelsLoader::ShowMessageWithPanel);
}

void MessagePanelsLoader::ShowMessageWithPanel(const PanelMessage& record, const MessagePanelTemplate& kind) {
  GetRequiredPanel(kind).Show(record);
}
