// A button that flips a flag. Its builder shows the state by listening to OnValueChanged.
#pragma once

#include "engine/widgets/Button.h"

class Toggle : public Button {
 public:
  bool IsOn() const { return _on; }
  void SetOn(bool on) {
    if (std::exchange(_on, on) != on) OnValueChanged.Raise(on);
  }

  Event<bool> OnValueChanged;

 private:
  void OnPointerClick(const Pointer& pointer) override {
    SetOn(!_on);
    Button::OnPointerClick(pointer);
  }

  bool _on = false;
};
