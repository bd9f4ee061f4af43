/*
 * Turns an XP total into a level and the progress within it by walking a table of level ends.
 */
#include "player/profile/LevelStats.h"

#include <algorithm>

LevelStats LevelStats::GetLevelStats(int xp) {
  int level = 1;
  while (level < kMaxLevel && xp >= xp_for_level[level - 1]) ++level;

  // An XP of 250 passes the end at 100 but not the one at 400: level 2, 150 gained of 300,
  // progress 0.5.
  const int start = level == 1 ? 0 : xp_for_level[level - 2], end = xp_for_level[level - 1];
  const int gained = std::min(xp, end) - start;  // The top level stays full.
  return {.totalXp = xp,
          .xpInCurrentLevel = gained,
          .initialLevelXp = start,
          .endLevelXp = end,
          .xpToLevelUp = end - start,
          .currentLevel = level,
          .levelProgress = static_cast<float>(gained) / static_cast<float>(end - start)};
}

int LevelStats::GetRequiredXpForLevel(int level) { return xp_for_level[std::clamp(level, 1, kMaxLevel) - 1]; }
