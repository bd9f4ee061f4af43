/*
 * Ties each settings switch to its manager. The stored state sets the toggle when the row is
 * enabled, a change of value swaps the icon, and a tap goes through Switch to the manager, which
 * stores it. The base class does the wiring; the derived classes say where the state is read and
 * written.
 */
#include "ui/audio/AudioToggles.h"

#include "ui/audio/ClickSoundScript.h"
#include "ui/audio/HapticFeedbackController.h"
#include "ui/audio/MainAudioManager.h"

AudioToggle::AudioToggle(const SwitchRow& row, const Sprite& onIcon, const Sprite& offIcon)
    : _toggle(row.toggle) {
  row.icon.SetSprite(offIcon);
  Listen(_toggle->OnValueChanged,
         [=, icon = Ref<Image>(row.icon)](bool on) { icon->SetSprite(on ? onIcon : offIcon); });
  // Storing hangs on the tap and not on the change of value, which OnEnable can also cause.
  Listen(_toggle->OnClick, [this] { Switch(_toggle->IsOn()); });
}

// The switches give their own feedback once they have flipped, so that it shows the new state.
ToggleSound::ToggleSound(const SwitchRow& row) : AudioToggle(row, "icons/sound_on", "icons/sound_off") {
  row.click.DontPlayClickSound = true;
}

bool ToggleSound::IsStoredOn() const {
  // Without a manager the switch shows off, and Switch ignores the tap.
  const auto* audio = MainAudioManager::GetInstance();
  return audio && audio->IsSoundOn();
}

void ToggleSound::Switch(bool on) {
  auto* audio = MainAudioManager::GetInstance();
  if (!audio) return;
  audio->EnableSound(on);
  // PlaySound checks the new state, so switching on is heard and switching off is silent.
  audio->PlayClickSound();
}

ToggleMusic::ToggleMusic(const SwitchRow& row) : AudioToggle(row, "icons/music_on", "icons/music_off") {
  row.click.DontPlayClickSound = true;
}

void ToggleMusic::OnEnable() {
  const auto* audio = MainAudioManager::GetInstance();
  // The base's OnEnable calls IsStoredOn, which needs the manager, so this must return first.
  if (!audio || !audio->GameHasMusic) return SetActive(false);
  AudioToggle::OnEnable();
}

bool ToggleMusic::IsStoredOn() const { return MainAudioManager::GetInstance()->IsMusicOn(); }

void ToggleMusic::Switch(bool on) {
  auto* audio = MainAudioManager::GetInstance();
  audio->EnableMusic(on, DimMusicOnPlay);
  audio->PlayClickSound();
}

ToggleHapticFeature::ToggleHapticFeature(const SwitchRow& row)
    : AudioToggle(row, "icons/vibration_on", "icons/vibration_off") {
  // The click sound stays; only the tick gives way to the pulse in Switch.
  row.click.GiveHapticVibration = false;
}

bool ToggleHapticFeature::IsStoredOn() const {
  const auto* haptics = HapticFeedbackController::GetInstance();
  return haptics && haptics->IsHapticEffectEnabled();
}

void ToggleHapticFeature::Switch(bool on) {
  auto* haptics = HapticFeedbackController::GetInstance();
  if (!haptics) return;
  haptics->EnableHapticEffect(on);
  // Haptics already has the new state here, so switching off gives no pulse.
  haptics->PlayHapticFeedback(Haptics::Preset::LightImpact);
}

ToggleSound& BuildSoundRow(Node& node) { return node.Attach<ToggleSound>(BuildSwitchRow(node, "Sound")); }

ToggleMusic& BuildMusicRow(Node& node, bool dimMusicOnPlay) {
  auto& toggle = node.Attach<ToggleMusic>(BuildSwitchRow(node, "Music"));
  // Setting this after the attachment is early enough, because only a tap reads it.
  toggle.DimMusicOnPlay = dimMusicOnPlay;
  return toggle;
}

ToggleHapticFeature& BuildVibrationRow(Node& node) {
  return node.Attach<ToggleHapticFeature>(BuildSwitchRow(node, "Vibration"));
}
