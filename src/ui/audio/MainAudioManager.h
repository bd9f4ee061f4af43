// Plays the sound effects and the music, behind the player's two stored switches. It outlives scenes.
#pragma once

#include "core/util/Singleton.h"
#include "ui/audio/SoundTable.h"

class MainAudioManager : public Component, public Singleton<MainAudioManager> {
 public:
  static constexpr auto KeySoundOn = "Key_sound_on", KeyMusicOn = "Key_music_on";
  static constexpr float kTableVolume = -1;  // This or less stands for the sound's own volume.

  MainAudioManager();

  bool IsSoundOn() const { return _soundIsOn; }
  bool IsMusicOn() const { return _musicIsOn; }
  void EnableSound(bool enable);
  void EnableMusic(bool enable, bool dimOnPlay = false);

  // Without `overlap` it is skipped while any effect still plays.
  void PlaySound(SoundToPlayEnum sound, bool overlap = true, float volume = kTableVolume);
  void PlayClickSound() { PlaySound(SoundToPlayEnum::ButtonClick); }
  void PlayNotificationSound() { PlaySound(SoundToPlayEnum::Notification); }
  void PlayCoinCollectedSound();  // At most ten times a second.

  void TryPlayMusic() { PlayMusic(kTableVolume); }
  void PlayMusic(float volume) { PlayMusic(SoundToPlayEnum::BgMusic, volume); }
  void PlayMusic(SoundToPlayEnum sound, float volume);
  void DimMusic(float dimValue = 0);  // 0 or less: MusicDimValue.
  void PauseMusic();

  bool GameHasMusic = true;
  float MusicDimValue = 0.1f;

 private:
  void FadeInOutMusic(float volume);

  bool _soundIsOn, _musicIsOn;
  double _nextCoinTime = 0;
  std::string_view _musicClip;
  Running _fade;
};

// Creates the audio manager and the haptics controller, once, on a node that survives scene changes.
void AttachAudioServices(Node& parent);
