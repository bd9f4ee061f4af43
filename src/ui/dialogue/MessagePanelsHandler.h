// The way to put a message before the player. Every scene with dialogues has one handler.
#pragma once

#include "core/util/Singleton.h"
#include "ui/dialogue/PanelMessage.h"

class LoadingPanel;
class MessagePanelView;

// How to make one kind of dialogue.
struct MessagePanelTemplate {
  std::string Identifier;
  std::function<MessagePanelView&(Node& parent)> build;
};

class MessagePanelsHandler : public Component, public Singleton<MessagePanelsHandler> {
 public:
  explicit MessagePanelsHandler(Ref<LoadingPanel> loadingPanel);

  void ShowMessageInPanel(const PanelMessage& record);
  void ShowNoInternetPanel(bool show);

  static inline Event<const PanelMessage&, const MessagePanelTemplate&> OnMessageToViewObtained;

  // Puts a short line before the player as the game's toasts do, and says whether this scene could. The
  // player's services supply it when they start.
  static inline std::function<bool(const std::string& line)> ShowShortLine;

 private:
  Ref<LoadingPanel> _loadingPanel;
};

// Shows the message if the scene has a handler.
void ShowMessage(const PanelMessage& record);

// Gives a scene its handler, its loader and the no-internet notice.
void BuildMessagePanels(Node& sceneRoot);
