/*
 * Stores the vibration switch and passes it on to Haptics; without a stored value it counts as on.
 */
#include "ui/audio/HapticFeedbackController.h"

#include "platform/Prefs.h"

void HapticFeedbackController::RefreshLastHapticEffectRef() {
  _isHapticEffectEnabled = Prefs::GetInt(KEY_HAPTIC_EFFECT, 1) == 1;
  Haptics::SetEnabled(_isHapticEffectEnabled);
}

void HapticFeedbackController::EnableHapticEffect(bool enable) {
  Prefs::SetInt(KEY_HAPTIC_EFFECT, enable);
  RefreshLastHapticEffectRef();
}
