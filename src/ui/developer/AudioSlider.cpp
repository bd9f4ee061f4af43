/*
 * Ties a slider and two buttons to one sound. `_play` remembers that Play was pressed, so that
 * music follows the slider until Stop; another sound takes the slider's value only when Play is
 * pressed.
 */
#include "ui/developer/AudioSlider.h"

#include <fmt/core.h>

#include "ui/audio/MainAudioManager.h"

AudioSlider::AudioSlider(Label& nameText, Slider& slider, Label& volumeText, Button& playButton,
                         Button& stopButton)
    : _nameText(nameText), _volumeText(volumeText), _slider(slider) {
  Listen(slider.OnValueChanged, &AudioSlider::OnVolumeChanged);
  Listen(playButton.OnClick, &AudioSlider::Play);
  Listen(stopButton.OnClick, &AudioSlider::Stop);
}

void AudioSlider::SetData(const AudioData& data) {
  // Cleared before OnVolumeChanged runs below, which would otherwise start the music if the row
  // had been playing.
  _play = false;
  _soundType = data.SoundEnum;
  _nameText->SetText(std::string(data.Name));
  _slider->SetValue(data.volume);
  OnVolumeChanged(data.volume);
}

void AudioSlider::Play() {
  _play = true;
  auto* audio = MainAudioManager::GetInstance();
  if (!audio) return;
  IsMusic() ? audio->PlayMusic(_slider->Value()) : audio->PlaySound(_soundType, true, _slider->Value());
}

void AudioSlider::Stop() {
  _play = false;
  if (auto* audio = MainAudioManager::GetInstance(); audio && IsMusic()) audio->PauseMusic();
}

void AudioSlider::OnVolumeChanged(float volume) {
  // Rounded to two places: 0.756 is shown as 0.76.
  _volumeText->SetText(fmt::format("Volume: {}", std::round(volume * 100) / 100));
  if (_play && IsMusic()) Play();
}
