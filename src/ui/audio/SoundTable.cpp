/*
 * Holds the fixed list of sounds and finds an entry by its enum value, not by its position.
 */
#include "ui/audio/SoundTable.h"

namespace {

using enum SoundToPlayEnum;

// Rows without a fourth value take the default volume of 0.5. A new enum value needs a row here,
// or FindSound returns null and PlaySound skips it.
constexpr AudioData kSounds[] = {
    {ButtonClick, "ButtonClick", "click"},
    {CoinCollect, "CoinCollect", "coin"},
    {Blast, "Blast", "blast"},
    {CardSpread, "CardSpread", "card_spread"},
    {CardSwap, "CardSwap", "card_swap"},
    {GameCompleted, "GameCompleted", "game_completed", 0.6f},
    {BgMusic, "BgMusic", "music", 0.35f},
    {Notification, "Notification", "notification"},
    {RoundComplete, "RoundComplete", "round_complete", 0.6f},
    {LevelUp, "LevelUp", "level_up", 0.6f},
    {CityUnlock, "CityUnlock", "city_unlock", 0.6f},
};

}  // namespace

std::span<const AudioData> SoundTable() { return kSounds; }

const AudioData* FindSound(SoundToPlayEnum sound) {
  for (const AudioData& entry : kSounds)
    if (entry.SoundEnum == sound) return &entry;
  return nullptr;
}
