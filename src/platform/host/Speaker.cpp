#include "platform/host/Speaker.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "platform/Geometry.h"

namespace {

constexpr int kSampleRate = 44100, kBufferSamples = 1024, kVoices = 16;

int Level(float volume) { return volume > 0 ? std::lround(Clamp01(volume) * MIX_MAX_VOLUME) : 0; }

}  // namespace

Speaker::Speaker()
    : _open(SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
            Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, 1, kBufferSamples, nullptr, 0) == 0) {
  if (_open) Mix_AllocateChannels(kVoices);
}

Speaker::~Speaker() {
  if (!_open) return;
  for (const auto& [path, chunk] : _effects) Mix_FreeChunk(chunk);
  Mix_FreeMusic(_music);
  Mix_CloseAudio();
  Mix_Quit();
}

void Speaker::PlayEffect(const std::string& path, float volume) {
  if (!_open) return;
  Mix_Chunk*& chunk = _effects[path];
  if (!chunk) chunk = Mix_LoadWAV(path.c_str());
  int voice = Mix_GroupAvailable(-1);
  if (voice < 0) voice = Mix_GroupOldest(-1);
  if (!chunk || voice < 0) return;
  Mix_Volume(voice, Level(volume));
  Mix_PlayChannel(voice, chunk, 0);
}

void Speaker::StopEffects() {
  if (_open) Mix_HaltChannel(-1);
}

void Speaker::SetMusic(const std::string& path, bool playing, float volume) {
  if (!_open) return;
  Mix_VolumeMusic(Level(volume));
  if (playing && path != _musicPath) {
    Mix_FreeMusic(_music);
    _musicPath = path;
    _music = Mix_LoadMUS(path.c_str());
    if (_music) Mix_PlayMusic(_music, -1);
  }
  playing ? Mix_ResumeMusic() : Mix_PauseMusic();
}

double Speaker::SecondsOf(const std::string& path) {
  SDL_AudioSpec format;
  Uint8* samples = nullptr;
  Uint32 bytes = 0;
  if (!SDL_LoadWAV(path.c_str(), &format, &samples, &bytes)) return -1;
  SDL_FreeWAV(samples);
  return bytes * 8.0 / (SDL_AUDIO_BITSIZE(format.format) * format.channels * format.freq);
}
