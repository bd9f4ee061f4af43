// Small achievements for tests.
#pragma once

#include <algorithm>

#include "player/achievements/Achievements.h"

// Locked, and worth 500 coins and 50 XP.
inline AchievementData Goal(const std::string& name, const std::string& category, int target) {
  // The name doubles as the item's identifier. The gem reward has the amount 0, so tests can check
  // that such a reward is not shown.
  return {.achievementName = name,
          .item = {.identifier = name, .detail = "Do " + name},
          .rewards = {{500, "coin"}, {50, "xp"}, {0, "gem"}},
          .locked = true,
          .unlockCondition = {.identifier = category, .valueToUnlock = target}};
}

// Null when no record has the name; the first in list order when several do.
inline AchievementRef Named(const AchievementRefs& list, const std::string& name) {
  const auto found = std::ranges::find(list, name, &AchievementData::achievementName);
  return found == list.end() ? nullptr : *found;
}
