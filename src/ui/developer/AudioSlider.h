// One row of the audition panel: plays its sound at the volume of its slider. Nothing is stored.
#pragma once

#include "engine/draw/Label.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Slider.h"
#include "ui/audio/SoundTable.h"

class AudioSlider : public Component {
 public:
  AudioSlider(Label& nameText, Slider& slider, Label& volumeText, Button& playButton, Button& stopButton);

  void SetData(const AudioData& data);

 private:
  bool IsMusic() const { return _soundType == SoundToPlayEnum::BgMusic; }
  void Play();
  void Stop();
  void OnVolumeChanged(float volume);

  Ref<Label> _nameText, _volumeText;
  Ref<Slider> _slider;
  SoundToPlayEnum _soundType = SoundToPlayEnum::None;
  bool _play = false;
};
