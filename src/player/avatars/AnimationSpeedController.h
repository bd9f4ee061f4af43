// Sets the playback speed of the animator on its node when it starts.
#pragma once

#include "engine/time/Animator.h"

class AnimationSpeedController : public Component {
 public:
  float SpeedFactor = 1;

 private:
  void Start() override {
    if (auto* animator = GetNode().Get<Animator>()) animator->SetSpeed(SpeedFactor);
  }
};
