/*
 * Shows each slider's value as whole-number text, and on a tap grants what the sliders hold at
 * that moment. Coins go to Currency and XP to Profile.
 */
#include "player/developer/CustomCoinsXp.h"

#include "core/util/Saturating.h"
#include "player/currency/Currency.h"
#include "player/profile/Profile.h"

void CustomCoinsXp::Start() {
  Mirror(*MySlider, TxtValue, "");
  if (SliderMultiplier && TxtMultiplier) Mirror(*SliderMultiplier, TxtMultiplier, "*");
  Listen(BtnGet->OnClick, &CustomCoinsXp::BtnGetClicked);
}

// Shows the value once by hand, since the event tells of later changes only. The lambda copies the
// label and prefix because it outlives this call.
void CustomCoinsXp::Mirror(Slider& slider, Ref<Label> label, std::string prefix) {
  const auto show = [label, prefix](float value) {
    label->SetText(prefix + std::to_string(Saturating::Cast(value)));
  };
  show(slider.Value());
  Listen(slider.OnValueChanged, show);
}

void CustomCoinsXp::BtnGetClicked() {
  const int value = Saturating::Cast(MySlider->Value());
  if (Type == ValueType::Coin) return Currency::IncreaseCurrency(ECurrency::coin, value);
  const int multiplier = SliderMultiplier ? Saturating::Cast(SliderMultiplier->Value()) : 1;
  // A slider at 250 with a multiplier of 4 grants 1000 XP.
  Profile::IncreasePlayerStats(EPlayerStats::xp, Saturating::Multiply(value, multiplier));
}
