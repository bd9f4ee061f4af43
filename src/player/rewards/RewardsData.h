// What reaching a level is worth.
#pragma once

#include "core/remote/RewardRecords.h"

struct LevelReward {
  int coins = 0, gems = 0;
  bool operator==(const LevelReward&) const = default;
};

struct RewardsData {
  int GetCoinRewardForLevel(int lvl) const;
  LevelReward GetLevelUpRewardsForLevel(int lvl) const;
  LevelReward GetLevelUpRewardsForLevel(int lvl, const std::vector<int>& lvlUpGems) const;
  LevelReward GetLevelUpRewardsUpToLevel(int lvl) const;  // Summed over the levels below `lvl`.

  int DefaultCoinReward = 1000;      // For every level, while the multiplier is not above 0.
  float LevelRewardsMultiplier = 1;  // The level's exponent in scaled rewards; here only a switch.
  FreeRewardsData FreeRewards;
  LevelUpRewardsData LevelUpRewards;
};
