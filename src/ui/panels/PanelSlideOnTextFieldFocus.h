// Moves its node out of the way of the on-screen keyboard, which takes the app's focus while it shows.
#pragma once

#include "engine/scene/Component.h"

class PanelSlideOnTextFieldFocus : public Component {
 public:
  explicit PanelSlideOnTextFieldFocus(Ref<Node> finalPosition);

  void SlideToFinalPosition() { SlideTo(GetNode().PositionFor(_finalPosition->CanvasPosition())); }
  void SlideToInitialPosition() { SlideTo(_initialPosition); }

  float animationTime = 0.25f;
  Ease ease = Ease::Default;

 private:
  void SlideTo(Vec2 position);

  Ref<Node> _finalPosition;
  Vec2 _initialPosition;
  Running _sliding;
};
