// A flat reward scale that needs no remote values. The level-up screen pays by RewardsData instead.
#pragma once

#include <algorithm>

#include "player/profile/LevelStats.h"
#include "player/rewards/RewardsData.h"

namespace LevelUpRewards {

constexpr LevelReward GetLevelUpReward(int level) {
  if (level < 1) return {};
  level = std::min(level, LevelStats::kMaxLevel);
  return {std::clamp(15 * level, 10, 1000), std::min(level / 3, 20)};
}

}  // namespace LevelUpRewards
