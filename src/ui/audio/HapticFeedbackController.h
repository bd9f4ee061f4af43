// The vibration of each moment of the game, behind the player's stored switch.
#pragma once

#include "core/util/Singleton.h"
#include "ui/audio/Haptics.h"

// Gives moments of the game their vibration. The play methods check no switch themselves: the
// constructor and EnableHapticEffect both go through RefreshLastHapticEffectRef, which hands the
// stored state to Haptics, and Haptics drops what is played while it is off.
class HapticFeedbackController : public Component, public Singleton<HapticFeedbackController> {
 public:
  static constexpr auto KEY_HAPTIC_EFFECT = "key_haptic_effect_enable";

  HapticFeedbackController() { RefreshLastHapticEffectRef(); }

  void RefreshLastHapticEffectRef();
  void EnableHapticEffect(bool enable);
  bool IsHapticEffectEnabled() const { return _isHapticEffectEnabled; }

  void PlayHapticFeedback(Haptics::Preset preset) const { Haptics::PlayPreset(preset); }
  // Weaker and shorter than each of the presets.
  void PlayHapticEffectOnButtonClick() const { Haptics::PlayConstant(0.01f, 0.01f); }
  void PlayHapticForInvalidCard() const { PlayHapticFeedback(Haptics::Preset::MediumImpact); }
  void PlayHapticForPlayerTurn() const { PlayHapticFeedback(Haptics::Preset::SoftImpact); }
  void PlayGameOverHapticEffect() const { PlayHapticFeedback(Haptics::Preset::MediumImpact); }
  void PlayRoundOverHapticEffect() const { PlayHapticFeedback(Haptics::Preset::SoftImpact); }
  void PlayCardThrowHaptic() const { PlayHapticFeedback(Haptics::Preset::LightImpact); }

 private:
  // A copy for IsHapticEffectEnabled; the state that silences the motor is in Haptics.
  bool _isHapticEffectEnabled = false;
};
