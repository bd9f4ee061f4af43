// The game speed that the player chose is the time scale of the table.
#pragma once

#include "engine/time/Time.h"
#include "game/rules/Constant.h"

namespace UtilityMorvath {

inline constexpr float MinSpeed = 0.7f, MaxSpeed = 2.2f, FastestSpeedValue = 10;

inline float TopSpeed() { return Constant::TestMode ? FastestSpeedValue : MaxSpeed; }

// A damaged preference must not stop the game.
inline float StoredGameSpeed(float fallback = Constant::DefaultGameSpeed) {
  const float speed = Prefs::GetFloat(Constant::MorvathGameSpeed, fallback);
  return speed > 0 ? std::clamp(speed, MinSpeed, TopSpeed()) : fallback;
}

inline void ResumeTimeScale() { Time::SetScale(StoredGameSpeed()); }

inline void SetTimeScale(float speed) {
  Prefs::SetFloat(Constant::MorvathGameSpeed, speed);
  ResumeTimeScale();
}

}  // namespace UtilityMorvath
