/*
 * Resolves clip names to asset paths and passes effects and music to the shared Mixer. The music
 * functions change the wanted state there, then call ApplyMusic to put it into effect. Effects go
 * straight to the speaker, if there is one, and a virtual device notes their clips.
 */
#include "platform/Audio.h"

#include <fmt/core.h>

#include "platform/Console.h"
#include "platform/Files.h"
#include "platform/host/Host.h"
#include "platform/host/Mixer.h"

namespace {

std::string PathOfClip(std::string_view clip) {
  const std::string name = fmt::format("sounds/{}.wav", clip);
  if (!Files::AssetExists(name)) Console::Fault("missing asset " + name);
  return Files::AssetPath(name);
}

}  // namespace

void Audio::PlayEffect(std::string_view clip, float volume) {
  Mixer& mixer = Mixer::Get();
  const std::string path = PathOfClip(clip);
  // Counted before the muted check, so that silent effects last as long as audible ones. The later
  // end wins: a 3 second clip started at 10 still ends at 13 when a 1 second clip starts at 11.
  mixer.effectsEnd = std::max(mixer.effectsEnd, Host::Get().Seconds() + mixer.SecondsOf(path));
  // Put this way round, the test also turns away NaN.
  if (mixer.muted || !(volume > 0)) return;
  if (mixer.speaker) mixer.speaker->PlayEffect(path, volume);
  if (auto* device = Host::IfVirtual()) device->Observe(device->observed.sounds, std::string(clip));
}

bool Audio::IsEffectPlaying() { return Host::Get().Seconds() < Mixer::Get().effectsEnd; }

void Audio::PlayMusic(std::string_view clip) {
  Mixer& mixer = Mixer::Get();
  mixer.musicPath = PathOfClip(clip);
  mixer.musicPlaying = true;
  mixer.ApplyMusic();
}

void Audio::PauseMusic() {
  Mixer::Get().musicPlaying = false;
  Mixer::Get().ApplyMusic();
}

bool Audio::IsMusicPlaying() { return Mixer::Get().musicPlaying; }

void Audio::SetMusicVolume(float volume) {
  Mixer::Get().musicVolume = volume > 0 ? Clamp01(volume) : 0;
  Mixer::Get().ApplyMusic();
}

float Audio::MusicVolume() { return Mixer::Get().musicVolume; }

void Audio::SetMuted(bool muted) {
  Mixer& mixer = Mixer::Get();
  mixer.muted = muted;
  if (muted && mixer.speaker) mixer.speaker->StopEffects();
  mixer.ApplyMusic();
}

bool Audio::IsMuted() { return Mixer::Get().muted; }
