// Which player-data services the bootstrap starts. Shipped as data/plugin_config.json.
#pragma once

#include "core/storage/Record.h"

// Enable decides whether the bootstrap starts the daily rewards, and later whether it drops their
// listeners.
struct DailyRewardConfig {
  bool Enable = false, Testing = false, ResetOnStreakBreak = false, CanClaimMissedRewards = false,
       ShowActualDate = false;
  RECORD_FIELDS(Enable, Testing, ResetOnStreakBreak, CanClaimMissedRewards, ShowActualDate)
};

// Images and the profile have no switch here, because they start whenever the file is present.
// Each switch is off until the file is loaded.
struct TavrinPluginOfflineConfig {
  bool Currency = false, Achivement = false, Rewards = false, Avatars = false, Inventory = false,
       Addressable = false;
  DailyRewardConfig DailyReward;
  RECORD_FIELDS(Currency, Achivement, Rewards, Avatars, Inventory, Addressable, DailyReward)
};
