#include "platform/host/Mixer.h"

#include <SDL_thread.h>

#include "platform/host/Host.h"

namespace {

Mixer* current = nullptr;

std::unique_ptr<Speaker> OpenSpeaker() {
  auto speaker = std::make_unique<Speaker>();
  SDL_TLSCleanup();  // SDL does this only for threads of its own.
  return speaker;
}

}  // namespace

Mixer::Mixer() { current = this; }
Mixer::~Mixer() { current = nullptr; }

Mixer& Mixer::Get() {
  if (!current) throw std::logic_error("sound needs a Platform");
  return *current;
}

// Opening the device can be slow, so another thread does it, once the first frame is on the screen.
void Mixer::Update() {
  if (speaker || Host::IfVirtual() || Host::Get().Frames() < 2) return;
  if (!opening.valid()) opening = std::async(std::launch::async, OpenSpeaker);
  if (opening.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
  speaker = opening.get();
  ApplyMusic();
}

void Mixer::ApplyMusic() {
  if (speaker) speaker->SetMusic(musicPath, musicPlaying, muted ? 0 : musicVolume);
}

double Mixer::SecondsOf(const std::string& path) {
  const auto [clip, isNew] = clipSeconds.try_emplace(path);
  if (isNew) clip->second = Speaker::SecondsOf(path);
  return clip->second;
}
