/*
 * Answers a button's tap with a click sound and a short vibration. The managers are looked up at
 * each tap, and a missing one just leaves its part out.
 */
#include "ui/audio/ClickSoundScript.h"

#include "engine/widgets/Button.h"
#include "ui/audio/HapticFeedbackController.h"
#include "ui/audio/MainAudioManager.h"
#include "ui/effects/BtnPuchuk.h"

namespace {

void Tick() {
  if (auto* haptics = HapticFeedbackController::GetInstance()) haptics->PlayHapticEffectOnButtonClick();
}

}  // namespace

// It listens before the button's own handlers do, so that a button which removes itself still clicks.
ClickSoundScript::ClickSoundScript() {
  Listen(GetNode().Get<Button>()->OnClick, &ClickSoundScript::PlayClickSound);
}

void ClickSoundScript::Start() {
  if (EnablePuchuk) GetNode().GetOrAttach<BtnPuchuk>();
  // A ButtonHaptic listens to the same button and ticks by itself, so without this the tap would
  // tick twice.
  if (GetNode().Get<ButtonHaptic>()) GiveHapticVibration = false;
}

void ClickSoundScript::PlayClickSound() {
  if (GiveHapticVibration) Tick();
  if (auto* audio = MainAudioManager::GetInstance(); audio && !DontPlayClickSound) audio->PlayClickSound();
}

ButtonHaptic::ButtonHaptic() {
  if (auto* button = GetNode().Get<Button>()) Listen(button->OnClick, &Tick);
}
