// Stops game time and sound behind a full-screen ad, and gives both back afterwards.
#pragma once

#include "engine/time/Time.h"
#include "platform/Audio.h"

class AdPause {
 public:
  void PauseGameForAd() {
    if (_paused) return;
    _paused = true;
    _timeScale = Time::Scale();
    _wasMuted = Audio::IsMuted();
    Time::SetScale(0);
    Audio::SetMuted(true);
  }

  void ResumeGameAfterAd() {
    if (!_paused) return;
    _paused = false;
    Audio::SetMuted(_wasMuted);
    // A game that was paused already stays so, and a speed that was set meanwhile holds.
    if (_timeScale > 0 && Time::Scale() == 0) Time::SetScale(_timeScale > 0.5f ? _timeScale : 1);
  }

 private:
  float _timeScale = 0;
  bool _paused = false, _wasMuted = false;
};
