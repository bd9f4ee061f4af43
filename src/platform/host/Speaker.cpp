/*
 * Plays short effects and one looping piece of music through SDL_mixer, whose functions Mix()
 * loads on its first call. The constructor settles `_open`, and the playing methods do nothing
 * without it. Effects stay loaded by path until the destructor; SecondsOf needs no device.
 */
#include "platform/host/Speaker.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "platform/Geometry.h"
#include "platform/host/SharedLibrary.h"

namespace {

constexpr int kSampleRate = 44100, kBufferSamples = 1024, kVoices = 16;

struct MixerLibrary : SharedLibrary {
  MixerLibrary() : SharedLibrary("libSDL2_mixer-2.0.so.0") {}

  SHARED_FUNCTION(Mix_AllocateChannels);
  SHARED_FUNCTION(Mix_CloseAudio);
  SHARED_FUNCTION(Mix_FreeChunk);
  SHARED_FUNCTION(Mix_FreeMusic);
  SHARED_FUNCTION(Mix_GroupAvailable);
  SHARED_FUNCTION(Mix_GroupOldest);
  SHARED_FUNCTION(Mix_HaltChannel);
  SHARED_FUNCTION(Mix_LoadMUS);
  SHARED_FUNCTION(Mix_LoadWAV);
  SHARED_FUNCTION(Mix_OpenAudioDevice);
  SHARED_FUNCTION(Mix_PauseMusic);
  SHARED_FUNCTION(Mix_PlayChannel);
  SHARED_FUNCTION(Mix_PlayMusic);
  SHARED_FUNCTION(Mix_Quit);
  SHARED_FUNCTION(Mix_ResumeMusic);
  SHARED_FUNCTION(Mix_Volume);
  SHARED_FUNCTION(Mix_VolumeMusic);
};

const MixerLibrary& Mix() {
  static const MixerLibrary library;
  return library;
}

// Scales to SDL_mixer's whole steps: 0.5 gives 64 of 128. A NaN fails the comparison and gives 0.
int Level(float volume) { return volume > 0 ? std::lround(Clamp01(volume) * MIX_MAX_VOLUME) : 0; }

}  // namespace

// The order matters: the library's functions may be called only once it is known to be usable.
Speaker::Speaker()
    : _open(Mix().IsUsable() && SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
            Mix().Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, 1, kBufferSamples, nullptr, 0) == 0) {
  if (_open) Mix().Mix_AllocateChannels(kVoices);
}

Speaker::~Speaker() {
  if (!_open) return;
  for (const auto& [path, chunk] : _effects) Mix().Mix_FreeChunk(chunk);
  Mix().Mix_FreeMusic(_music);
  Mix().Mix_CloseAudio();
  Mix().Mix_Quit();
}

void Speaker::PlayEffect(const std::string& path, float volume) {
  if (!_open) return;
  Mix_Chunk*& chunk = _effects[path];
  // A failed load leaves null in the map, so the next call for this path tries again.
  if (!chunk) chunk = Mix().Mix_LoadWAV(path.c_str());
  int voice = Mix().Mix_GroupAvailable(-1);
  // With all 16 voices busy, the effect that started first gives way to the new one.
  if (voice < 0) voice = Mix().Mix_GroupOldest(-1);
  if (!chunk || voice < 0) return;
  Mix().Mix_Volume(voice, Level(volume));
  Mix().Mix_PlayChannel(voice, chunk, 0);
}

void Speaker::StopEffects() {
  if (_open) Mix().Mix_HaltChannel(-1);
}

void Speaker::SetMusic(const std::string& path, bool playing, float volume) {
  if (!_open) return;
  Mix().Mix_VolumeMusic(Level(volume));
  // The same path goes on from where it was paused. A new one is loaded only when it is to play,
  // and its path is kept even if loading fails, so later calls don't retry it.
  if (playing && path != _musicPath) {
    Mix().Mix_FreeMusic(_music);
    _musicPath = path;
    _music = Mix().Mix_LoadMUS(path.c_str());
    if (_music) Mix().Mix_PlayMusic(_music, -1);
  }
  playing ? Mix().Mix_ResumeMusic() : Mix().Mix_PauseMusic();
}

double Speaker::SecondsOf(const std::string& path) {
  SDL_AudioSpec format;
  Uint8* samples = nullptr;
  Uint32 bytes = 0;
  if (!SDL_LoadWAV(path.c_str(), &format, &samples, &bytes)) return -1;
  SDL_FreeWAV(samples);
  // 176400 bytes of 16-bit stereo at 44100 Hz: 1411200 bits / (16 * 2 * 44100) = 1 second.
  return bytes * 8.0 / (SDL_AUDIO_BITSIZE(format.format) * format.channels * format.freq);
}
