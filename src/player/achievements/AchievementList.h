// All achievements, in order. A record is replaced in place, so whoever holds it sees the new definition
// and no second copy of it can be claimed.
#pragma once

#include "player/achievements/AchievementData.h"

struct AchievementList {
  static constexpr std::size_t kMaxRecords = 500;  // Bounds what a server or a damaged file can add.

  // A definition. It replaces the record of the same category and target, whose progress stays; otherwise
  // it is added as it is. Either way, not under a name that another record holds.
  void AddOnce(AchievementData achievement);
  // A saved record. It replaces the one of the same category and target, or name, progress included.
  void ReplaceOrAddAsNew(AchievementData achievement);
  // Saved records in their order. Of those that repeat a goal or a name, as only a damaged file does, the
  // first stands.
  void ReplaceOrAddAllAsNew(std::vector<AchievementData> saved);
  bool Remove(const std::string& identifier);

  AchievementRefs AchievementDataList;
};

struct AchievementsWithCategory {
  std::string category;
  AchievementRefs AchievementDataList;
};

// Records without an identifier, a category or a target can make no progress, and are in no group.
std::vector<AchievementsWithCategory> GroupByCategory(const AchievementRefs& achievements);
