// Sound effects and one music track, by clip name: "click" is the asset sounds/click.wav. Without a sound
// device everything behaves the same, silently. Volumes run from 0 to 1.
#pragma once

#include <string_view>

namespace Audio {

void PlayEffect(std::string_view clip, float volume);
bool IsEffectPlaying();

void PlayMusic(std::string_view clip);  // Loops; continues where it was paused.
void PauseMusic();
bool IsMusicPlaying();
void SetMusicVolume(float volume);
float MusicVolume();

// Silences everything and leaves the volumes as they are.
void SetMuted(bool muted);
bool IsMuted();

}  // namespace Audio
