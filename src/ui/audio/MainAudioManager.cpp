/*
 * Looks each sound up in the table and plays it if the matching switch is on. Requests for music
 * meet in FadeInOutMusic, which starts the remembered clip when none plays, moves the volume over
 * half a second and pauses after a fade to 0.
 */
#include "ui/audio/MainAudioManager.h"

#include "engine/time/Time.h"
#include "platform/Audio.h"
#include "platform/Prefs.h"
#include "ui/audio/HapticFeedbackController.h"

namespace {

constexpr float kFadeSeconds = 0.5f;
constexpr double kCoinInterval = 0.1;

float VolumeOf(const AudioData& entry, float wanted) {
  // A wanted volume of 0 is above kTableVolume, so it means silence and not the table's volume.
  return wanted <= MainAudioManager::kTableVolume ? entry.volume : wanted;
}

}  // namespace

MainAudioManager::MainAudioManager()
    : _soundIsOn(Prefs::GetInt(KeySoundOn, 1) == 1), _musicIsOn(Prefs::GetInt(KeyMusicOn, 1) == 1) {
  SetInstance(*this);
  // The first fade starts from the current volume, so this lets the music rise from silence.
  Audio::SetMusicVolume(0);
}

void MainAudioManager::EnableSound(bool enable) {
  _soundIsOn = enable;
  Prefs::SetInt(KeySoundOn, enable);
}

void MainAudioManager::EnableMusic(bool enable, bool dimOnPlay) {
  _musicIsOn = enable;
  Prefs::SetInt(KeyMusicOn, enable);
  // Switching off cuts the music at once, while switching on fades it in.
  if (!enable) return PauseMusic();
  PlayMusic(dimOnPlay ? MusicDimValue : kTableVolume);
}

void MainAudioManager::PlaySound(SoundToPlayEnum sound, bool overlap, float volume) {
  const AudioData* entry = FindSound(sound);
  if (!_soundIsOn || !entry || (!overlap && Audio::IsEffectPlaying())) return;
  Audio::PlayEffect(entry->SoundClip, VolumeOf(*entry, volume));
}

// On the frame clock, so that setting the device's clock back cannot silence the coins.
void MainAudioManager::PlayCoinCollectedSound() {
  if (Time::RealNow() < _nextCoinTime) return;
  _nextCoinTime = Time::RealNow() + kCoinInterval;
  PlaySound(SoundToPlayEnum::CoinCollect);
}

void MainAudioManager::PlayMusic(SoundToPlayEnum sound, float volume) {
  const AudioData* entry = FindSound(sound);
  if (!_musicIsOn || !GameHasMusic || !entry) return;
  // Kept for DimMusic, which names no clip and has no effect until one is set here.
  _musicClip = entry->SoundClip;
  FadeInOutMusic(VolumeOf(*entry, volume));
}

void MainAudioManager::DimMusic(float dimValue) {
  if (_musicIsOn && GameHasMusic) FadeInOutMusic(dimValue > 0 ? dimValue : MusicDimValue);
}

void MainAudioManager::PauseMusic() {
  // A fade that went on running would raise the volume again after the pause.
  _fade.Stop();
  Audio::SetMusicVolume(0);
  Audio::PauseMusic();
}

void MainAudioManager::FadeInOutMusic(float volume) {
  if (_musicClip.empty()) return;
  // Music that already plays is left running, so that a change of volume does not restart it.
  if (volume > 0 && !Audio::IsMusicPlaying()) Audio::PlayMusic(_musicClip);
  Tweener fade =
      Tween().Value(Audio::MusicVolume(), volume, kFadeSeconds, Audio::SetMusicVolume).OnRealTime();
  if (volume == 0) fade.OnComplete([this] { PauseMusic(); });
  _fade = fade;
}

void AttachAudioServices(Node& parent) {
  // A repeated call finds the first manager and adds no second node.
  if (MainAudioManager::GetInstance()) return;
  Node& node = parent.Add("AudioServices");
  node.KeepAcrossScenes();
  node.Attach<MainAudioManager>();
  node.Attach<HapticFeedbackController>();
}
