// A developer's control that grants the XP or the coins chosen on a slider.
#pragma once

#include "engine/draw/Label.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Slider.h"

class CustomCoinsXp : public Component {
 public:
  enum class ValueType { Xp, Coin };

  ValueType Type = ValueType::Xp;
  Ref<Slider> MySlider;
  Ref<Button> BtnGet;
  Ref<Label> TxtValue;
  Ref<Slider> SliderMultiplier;  // Optional, with its label. It multiplies XP only.
  Ref<Label> TxtMultiplier;

 private:
  void Start() override;
  void Mirror(Slider& slider, Ref<Label> label, std::string prefix);
  void BtnGetClicked();
};
