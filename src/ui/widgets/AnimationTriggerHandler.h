// Relays the events that a builder places in a node's animation to the code that waits for them.
#pragma once

#include "engine/scene/Component.h"

class AnimationTriggerHandler : public Component {
 public:
  void TriggerAnimationEnd() { OnAnimationEnded.Raise(); }
  void TriggerAnimation(int value) { OnTriggeredFromAnimation.Raise(value); }

  Event<> OnAnimationEnded;
  Event<int> OnTriggeredFromAnimation;
};
