// Named vibrations on top of the device's motor, behind one global switch.
#pragma once

#include <string_view>

namespace Haptics {

enum class Preset {
  Selection,
  Success,
  Warning,
  Failure,
  LightImpact,
  MediumImpact,
  HeavyImpact,
  RigidImpact,
  SoftImpact,
};
inline constexpr int kPresetCount = 9;

std::string_view NameOf(Preset preset);

void SetEnabled(bool enabled);
void PlayPreset(Preset preset);
void PlayConstant(float amplitude, float seconds);

}  // namespace Haptics
