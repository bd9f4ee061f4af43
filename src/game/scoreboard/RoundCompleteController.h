// The message that pops up at the end of a round. Activating its node plays it, on real time.
#pragma once

#include "engine/scene/Component.h"

class RoundCompleteController : public Component {
 public:
  Event<> OnAnimationConplete;

 private:
  void OnEnable() override;
  void ExitPanel();
};
