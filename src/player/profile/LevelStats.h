// The level that an XP total amounts to. Levels run from 1 to 99 and are never stored.
#pragma once

#include <array>

struct LevelStats {
  static constexpr int kMaxLevel = 99;

  // Entry i is the XP total at which level i + 1 ends.
  using XpTable = std::array<int, 100>;
  static constexpr XpTable xp_for_level = [] {
    XpTable table{};
    for (int n = 1; n <= 100; ++n) table[n - 1] = 100 * n * n * (n / 10 + 1);
    return table;
  }();

  static LevelStats GetLevelStats(int xp);
  static int GetRequiredXpForLevel(int level);  // The total at which that level ends.

  int totalXp = 0, xpInCurrentLevel = 0, initialLevelXp = 0, endLevelXp = 0;
  int xpToLevelUp = 0;  // The whole span of the level, not what is left of it.
  int currentLevel = 0;
  float levelProgress = 0;
};
