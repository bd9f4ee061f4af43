// The sound device. Where there is none, every call does nothing.
#pragma once

#include <map>
#include <string>

struct Mix_Chunk;
struct _Mix_Music;

class Speaker {
 public:
  Speaker();
  Speaker(const Speaker&) = delete;
  ~Speaker();

  void PlayEffect(const std::string& path, float volume);
  void StopEffects();
  void SetMusic(const std::string& path, bool playing, float volume);

  static double SecondsOf(const std::string& path);  // Negative when it cannot be read.

 private:
  bool _open;
  std::map<std::string, Mix_Chunk*> _effects;
  std::string _musicPath;
  _Mix_Music* _music = nullptr;
};
