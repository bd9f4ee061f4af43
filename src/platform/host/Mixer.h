// What is playing, kept by the frame clock so that it is the same with and without a sound device.
#pragma once

#include <future>
#include <memory>

#include "platform/host/Speaker.h"

struct Mixer {
  Mixer();
  ~Mixer();
  static Mixer& Get();

  void Update();
  void ApplyMusic();
  double SecondsOf(const std::string& path);

  std::future<std::unique_ptr<Speaker>> opening;
  std::unique_ptr<Speaker> speaker;
  std::map<std::string, double> clipSeconds;
  double effectsEnd = 0;
  std::string musicPath;
  float musicVolume = 1;
  bool musicPlaying = false, muted = false;
};
