// Two independent extras for its node's button, both on real time: a rest after each click, and a wait
// before it fades in. Attach it after the Button, and set the fields before the node is enabled.
#pragma once

#include "engine/draw/Label.h"
#include "engine/widgets/Button.h"

class ButtonAdvance : public Component {
 public:
  void SetButtonText(const std::string& text);
  Label* GetButtonText() const { return ButtonText.Get(); }

  void AddDisableOnClick();
  void RemoveDisableOnClick() { _disableOnClick.Leave(); }
  void DelayTheVisibility() { _reveal = Run(Reveal()); }
  void SetButtonVisibility(float alphaValue);  // Outside 0 to 1 it counts as 1.

  Ref<Button> MyButton = GetNode().Get<Button>();
  Ref<Label> ButtonText = GetNode().GetInChildren<Label>();
  bool ResetOnEnabled = false;  // Enabling unlocks the button, and disabling ends both countdowns.

  bool DisableOnClick = false;
  float DisableTimeOut = 0;

  bool DelayVisibility = false;
  bool DelayVisibilityOnStartOnly = false;  // Enabling shows it at once all the same.
  float DelayVisibleTime = 0;
  bool DelayInteractableWithVisibility = false;

 private:
  void OnEnable() override;
  void Start() override;
  void OnDisable() override;
  Sequence Rest();
  Sequence Reveal();

  Subscription _disableOnClick;
  Running _rest, _reveal;
};
