// The tracking-consent step. No platform of ours asks the question, so it is settled at once.
#pragma once

#include "engine/scene/Component.h"

class IOSATTScript : public Component {
 public:
  void RequestAppTrackingConfirmation() { OnAATConfirmed.Raise(); }

  static inline Event<> OnAATConfirmed;
};
