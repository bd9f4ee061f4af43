/*
 * Works out the coins from a formula and the gems from a table, and adds both up with saturating
 * sums.
 */
#include "player/rewards/RewardsData.h"

#include <algorithm>
#include <cmath>

#include "core/util/Saturating.h"

int RewardsData::GetCoinRewardForLevel(int lvl) const {
  if (!(LevelRewardsMultiplier > 0)) return DefaultCoinReward;
  const auto level = static_cast<float>(lvl);
  // Level 1 gives 1 + 25 + 45 = 71, rounded down to 70; level 10 gives about 2290, rounded down to
  // 2200.
  const int coins = std::clamp(Saturating::Cast(std::pow(level, 3.3f) + (25 * level + 45)), 50, 10'000'000);
  const int step = lvl <= 9 ? 5 : 100;
  return coins / step * step;
}

LevelReward RewardsData::GetLevelUpRewardsForLevel(int lvl) const {
  return GetLevelUpRewardsForLevel(lvl, LevelUpRewards.LevelUpGems);
}

LevelReward RewardsData::GetLevelUpRewardsForLevel(int lvl, const std::vector<int>& lvlUpGems) const {
  if (lvl < 1) return {};
  // Levels beyond the table repeat its last entry: with three entries, level 5 reads index 2.
  const int gems = lvlUpGems.empty() ? 0 : lvlUpGems[std::min<std::size_t>(lvl, lvlUpGems.size()) - 1];
  return {GetCoinRewardForLevel(lvl), gems};
}

LevelReward RewardsData::GetLevelUpRewardsUpToLevel(int lvl) const {
  LevelReward sum;
  for (int level = 1; level < lvl; ++level) {
    const auto [coins, gems] = GetLevelUpRewardsForLevel(level);
    sum = {Saturating::Add(sum.coins, coins), Saturating::Add(sum.gems, gems)};
  }
  return sum;
}
