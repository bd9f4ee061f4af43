// One achievement with the player's progress on it, as it is shipped, downloaded and stored.
#pragma once

#include <memory>
#include <vector>

#include "player/rewards/ItemRecords.h"

struct InfoData {
  std::string title, identifier, detail;
  int active = 0;
  bool operator==(const InfoData&) const = default;
  RECORD_FIELDS(title, identifier, detail, active)
};

struct AchievementData {
  enum class Progress { Unchanged, Completed, Advanced };

  // Takes the current value of what it counts. Progress never falls, and stops at the target.
  Progress CheckIfCanClaim(int value, const std::string& gameMode);
  void UnlockItem() { locked = false; }
  void Reset();
  bool AwaitsClaim() const { return !locked && !claimed; }

  std::string achievementName;
  InfoData item;
  std::vector<RewardData> rewards;
  bool locked = false;  // True until it is completed.
  bool claimed = false;
  UnlockCondition unlockCondition;
  bool operator==(const AchievementData&) const = default;
  RECORD_FIELDS(achievementName, item, rewards, locked, claimed, unlockCondition)
};

// Records are shared between the store and whatever shows them.
using AchievementRef = std::shared_ptr<AchievementData>;
using AchievementRefs = std::vector<AchievementRef>;
