#include "ui/dialogue/Leaving.h"

#include <fmt/core.h>

#include "core/format/DateAndTimeHelper.h"
#include "engine/Engine.h"
#include "platform/Device.h"
#include "platform/Platform.h"
#include "ui/dialogue/MessagePanelsHandler.h"

namespace {

std::string Moment(LocalTime since) {
  using namespace std::chrono;
  const bool today = floor<days>(since) == floor<days>(Clock::LocalNow());
  return DateAndTimeHelper::ToFormat(since, today ? "HH:mm" : "d MMMM, HH:mm");
}

// The one question of the game. Asked by the close button, it comes again in the next scene that has
// dialogues until the player has answered it; asked by a scene, it leaves with that scene.
class LeaveQuestion : public Component {
 public:
  void Ask(bool fromCloseButton) {
    _lost = Leaving::WhatWouldBeLost();
    _stayFirst = _lost.has_value();
    _fromCloseButton = fromCloseButton;
    _open = true;
    _shown = false;
    Show();
  }

  bool MayClose() {
    if (_open && _lost) return true;
    if (!Platform::Unsaved() || Platform::StoreNow()) return true;
    Ask(true);
    return false;
  }

 private:
  void Update() override {
    if (!_open) return;
    if (_shownIn && _shownIn.Get() == &Engine::Get().SceneRoot()) {
      // Words that have come untrue are mended, as when room comes back while the question is open. The
      // buttons stay where they are, under a finger that may be on its way.
      if (_lost.has_value() != Platform::Unsaved().has_value()) {
        _lost = Leaving::WhatWouldBeLost();
        Show();
      }
    } else if (_shown && !_fromCloseButton) {
      _open = false;
    } else {
      Show();
    }
  }

  void Show() {
    if (!MessagePanelsHandler::GetInstance()) return;
    _shown = true;
    _shownIn = Engine::Get().SceneRoot();
    const auto stay = [self = Ref<LeaveQuestion>(*this)] {
      if (self) self->_open = false;
    };
    ConfirmativePanelMessage message;
    message.title = "Leave Morvath?";
    message.canCloseWithOverlayPanel = true;
    message.message = _lost.value_or("Your coins and your progress are saved.");
    if (_stayFirst) {
      message.positiveButtonText = "Stay";
      message.positiveAction = stay;
      message.negativeButtonText = "Exit";
      message.negativeAction = Device::RequestQuit;
      message.autoRunNegativeButtonActionOnCloseButton = false;
      message.dismissAction = stay;
    } else {
      message.positiveButtonText = "Exit";
      message.positiveAction = Device::RequestQuit;
      message.negativeButtonText = "Stay";
      message.negativeAction = stay;
    }
    ShowMessage(message);
  }

  std::optional<std::string> _lost;
  Ref<Node> _shownIn;
  bool _open = false, _shown = false, _fromCloseButton = false;
  bool _stayFirst = false;  // The call to action while progress is unsaved.
};

}  // namespace

std::optional<std::string> Leaving::WhatWouldBeLost() {
  if (Platform::StoreNow()) return {};
  const auto unsaved = Platform::Unsaved();
  if (!unsaved) return {};
  return fmt::format("Your progress since {} cannot be saved: {}. If you leave now, it is lost.",
                     Moment(unsaved->since), unsaved->why);
}

void Leaving::AskToLeaveTheGame() {
  if (auto* question = Engine::Get().Find<LeaveQuestion>()) question->Ask(false);
}

void Leaving::GuardTheCloseButton(Engine& engine) {
  const Ref<LeaveQuestion> question = engine.Services().GetNode().Attach<LeaveQuestion>();
  engine.MayClose = [question] { return !question || question->MayClose(); };
}
