// Shows the dot on the menu's wheel button while a spin waits. Attach it to a node that stays active.
#pragma once

#include "core/timers/CountDownTimer.h"
#include "menu/rewards/wheel/SpinManager.h"

class SpinWheelIndicator : public Component {
 public:
  SpinWheelIndicator(SpinManager& manager, Node& indicator) : _manager(manager), _indicator(indicator) {
    Listen(manager.OnSpinAvailable, &SpinWheelIndicator::Show);
  }

 private:
  // The countdown's end refreshes the hidden panel, which brings the dot back.
  void OnEnable() override {
    Show(_manager->IsSpinAvailable());
    _manager->GetSpinWheelerCountDownTimerForFree().StartTimer(true);
  }

  void Show(bool available) { _indicator->SetActive(available); }

  Ref<SpinManager> _manager;
  Ref<Node> _indicator;
};
