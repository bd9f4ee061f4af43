/*
 * Slides the node to its final position when focus is lost while the keyboard shows, and back when
 * focus returns after it has gone. The position to return to is the one the node had at
 * construction, so place it before attaching this.
 */
#include "ui/panels/PanelSlideOnTextFieldFocus.h"

#include "engine/Engine.h"
#include "platform/Device.h"

PanelSlideOnTextFieldFocus::PanelSlideOnTextFieldFocus(Ref<Node> finalPosition)
    : _finalPosition(finalPosition), _initialPosition(GetNode().Position()) {
  ListenWhileActive(Engine::Get().OnFocusChanged, [this](bool focused) {
    if (!focused && Device::IsKeyboardVisible()) SlideToFinalPosition();
    if (focused && !Device::IsKeyboardVisible()) SlideToInitialPosition();
  });
}

void PanelSlideOnTextFieldFocus::SlideTo(Vec2 position) {
  _sliding = Tween().MoveTo(position, animationTime).With(ease);
}
