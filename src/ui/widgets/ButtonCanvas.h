// Wraps its node's button, which it adds if there is none: dimmed while it cannot be pressed, with an
// optional picture for each state.
#pragma once

#include "engine/draw/Image.h"
#include "engine/draw/Label.h"
#include "engine/widgets/Button.h"

class ButtonCanvas : public Component {
 public:
  ButtonCanvas();  // Its label is the first one on or below the node.

  // Leave the result to remove the callback. It is not tied to its caller's life; see WhileAlive.
  Subscription AddListener(std::function<void()> onButtonClick);
  void RemoveAllListeners() { _onButtonClick.Clear(); }

  void SetInteractive(bool interactive, bool affectOnlyButton = false);
  void SetButtonText(const std::string& text);
  Label* GetText() const { return _buttonText.Get(); }
  Button& GetButton() const { return *_button; }

  bool ChangeSpriteForInteractive = false;
  Sprite InteractiveONSprite, InteractiveOFFSprite;

 private:
  Ref<Button> _button;
  Ref<Label> _buttonText;
  Event<> _onButtonClick;
};
