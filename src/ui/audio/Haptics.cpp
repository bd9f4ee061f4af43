/*
 * Turns a preset into an amplitude and a duration, and sends both through PlayConstant, where the
 * switch is checked.
 */
#include "ui/audio/Haptics.h"

#include "platform/Device.h"

namespace {

struct Pattern {
  std::string_view name;
  float amplitude, seconds;
};

// Indexed by the enum's value, so the rows must keep the order of Preset: LightImpact is 4 and
// reads the fifth row, 0.3 for 0.04 seconds.
constexpr Pattern kPatterns[Haptics::kPresetCount] = {
    {"Selection", 0.2f, 0.02f},  {"Success", 0.5f, 0.2f},      {"Warning", 0.7f, 0.25f},
    {"Failure", 0.9f, 0.4f},     {"LightImpact", 0.3f, 0.04f}, {"MediumImpact", 0.6f, 0.08f},
    {"HeavyImpact", 1.f, 0.16f}, {"RigidImpact", 0.8f, 0.04f}, {"SoftImpact", 0.25f, 0.16f},
};

bool switchedOn = true;

const Pattern& PatternOf(Haptics::Preset preset) { return kPatterns[static_cast<int>(preset)]; }

}  // namespace

std::string_view Haptics::NameOf(Preset preset) { return PatternOf(preset).name; }

void Haptics::SetEnabled(bool enabled) { switchedOn = enabled; }

void Haptics::PlayPreset(Preset preset) {
  PlayConstant(PatternOf(preset).amplitude, PatternOf(preset).seconds);
}

void Haptics::PlayConstant(float amplitude, float seconds) {
  if (switchedOn) Device::Vibrate(amplitude, seconds);
}
