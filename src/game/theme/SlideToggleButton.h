// Drives a slide switch whose Animator has the clips "toggleOn" and "toggleOff".
#pragma once

#include "core/log/PrintLog.h"
#include "engine/time/Animator.h"

class SlideToggleButton : public Component {
 public:
  void MoveTheSliderToOn(bool turnOn) {
    auto* animator = GetNode().Get<Animator>();
    if (!animator) return PrintLog::Log("{} has no animator", GetNode().Name());
    const std::string clip = turnOn ? "toggleOn" : "toggleOff";
    if (animator->Current() != clip) animator->Play(clip);
  }
};
