// Makes each kind of dialogue under its own node when it is first needed, and reuses it afterwards.
#pragma once

#include "ui/dialogue/DialogueBox.h"
#include "ui/dialogue/MessagePanelsHandler.h"

class PanelLoader : public Component {
 public:
  MessagePanelView& GetRequiredPanel(const MessagePanelTemplate& kind);

 private:
  std::vector<Ref<MessagePanelView>> _messagePanels;
};

class MessagePanelsLoader : public PanelLoader {
 public:
  MessagePanelsLoader();

  void ShowMessageWithPanel(const PanelMessage& record, const MessagePanelTemplate& kind);
};
