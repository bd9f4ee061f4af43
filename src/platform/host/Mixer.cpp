#include "platform/host/Mixer.h"

#include "platform/host/Host.h"

namespace {

Mixer* current = nullptr;

}  // namespace

Mixer::Mixer() { current = this; }
Mixer::~Mixer() { current = nullptr; }

Mixer& Mixer::Get() {
  if (!current) throw std::logic_error("sound needs a Platform");
  return *current;
}

// Opening the device can be slow, so it waits until the first frame is on the screen.
void Mixer::Update() {
  if (speaker || Host::IfVirtual() || Host::Get().Frames() < 2) return;
  speaker.emplace();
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
