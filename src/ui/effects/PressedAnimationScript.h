// Plays the clip "pressed" of a button's animator on each click, and "idle" a quarter of a second later.
// Attach it after the node's Button.
#pragma once

#include "engine/time/Animator.h"

class PressedAnimationScript : public Component {
 public:
  PressedAnimationScript();

  void PlayPressedAnimation();
  void PlayIdleAnimation() { SetPressed(false); }

  Ref<Animator> ButtonAnimator;  // The node's own, unless set.

 private:
  void Start() override;
  void SetPressed(bool pressed);

  bool _pressed = false;
};
