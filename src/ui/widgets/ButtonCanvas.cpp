/*
 * Passes the button's clicks on through an event of its own, so clearing the callbacks added here
 * leaves other listeners on the button alone.
 */
#include "ui/widgets/ButtonCanvas.h"

namespace {
constexpr float kDimmedAlpha = 0.4f;
}  // namespace

ButtonCanvas::ButtonCanvas()
    : _button(GetNode().GetOrAttach<Button>()), _buttonText(GetNode().GetInChildren<Label>()) {
  Listen(_button->OnClick, [this] { _onButtonClick.Raise(); });
}

Subscription ButtonCanvas::AddListener(std::function<void()> onButtonClick) {
  return _onButtonClick.Subscribe(std::move(onButtonClick));
}

void ButtonCanvas::SetInteractive(bool interactive, bool affectOnlyButton) {
  _button->SetInteractable(interactive);
  // With affectOnlyButton the node keeps the alpha it has, even a dimmed one from an earlier call;
  // the sprite below changes either way.
  if (!affectOnlyButton) {
    GetNode().SetAlpha(interactive ? 1 : kDimmedAlpha);
    if (Node* face = GetNode().Find("Face")) face->SetAlpha(1);  // A themed button must not fade twice.
  }
  if (auto* image = GetNode().Get<Image>(); image && ChangeSpriteForInteractive)
    image->SetSprite(interactive ? InteractiveONSprite : InteractiveOFFSprite);
}

void ButtonCanvas::SetButtonText(const std::string& text) {
  if (_buttonText) _buttonText->SetText(text);
}
