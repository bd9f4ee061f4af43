// The game's sounds, with the clip and the volume of each.
#pragma once

#include <span>
#include <string_view>

enum class SoundToPlayEnum {
  None,
  ButtonClick,
  CoinCollect,
  Blast,
  CardSpread,
  CardSwap,
  GameCompleted,
  BgMusic,
  Notification,
  RoundComplete,
  LevelUp,
  CityUnlock,
};

struct AudioData {
  SoundToPlayEnum SoundEnum;
  std::string_view Name, SoundClip;
  float volume = 0.5f;
};

std::span<const AudioData> SoundTable();            // In the order of the values.
const AudioData* FindSound(SoundToPlayEnum sound);  // Null for one without a clip.
