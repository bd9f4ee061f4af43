#include "player/achievements/AchievementList.h"

#include <algorithm>

namespace {

// A condition without a category or a target is no goal, and an empty name no name: neither tells one record
// from another.
AchievementData* FindGoal(const AchievementRefs& list, const UnlockCondition& goal) {
  if (goal.identifier.empty() || goal.valueToUnlock == 0) return nullptr;
  const auto found = std::ranges::find_if(list, [&](const AchievementRef& record) {
    return record->unlockCondition.valueToUnlock == goal.valueToUnlock &&
           record->unlockCondition.identifier == goal.identifier;
  });
  return found == list.end() ? nullptr : found->get();
}

AchievementData* FindName(const AchievementRefs& list, const std::string& name) {
  if (name.empty()) return nullptr;
  const auto found = std::ranges::find(list, name, &AchievementData::achievementName);
  return found == list.end() ? nullptr : found->get();
}

void Append(AchievementRefs& list, AchievementData achievement) {
  if (list.size() < AchievementList::kMaxRecords)
    list.push_back(std::make_shared<AchievementData>(std::move(achievement)));
}

}  // namespace

// A name that another record holds is refused too: the next start would take the two for one.
void AchievementList::AddOnce(AchievementData achievement) {
  auto* known = FindGoal(AchievementDataList, achievement.unlockCondition);
  const auto* named = FindName(AchievementDataList, achievement.achievementName);
  if (named && named != known) return;
  if (!known) return Append(AchievementDataList, std::move(achievement));
  achievement.locked = known->locked;
  achievement.claimed = known->claimed;
  achievement.unlockCondition.valueObtained = known->unlockCondition.valueObtained;
  *known = std::move(achievement);
}

// The goal comes first, because a download may have renamed the record.
void AchievementList::ReplaceOrAddAsNew(AchievementData achievement) {
  auto* known = FindGoal(AchievementDataList, achievement.unlockCondition);
  if (!known) known = FindName(AchievementDataList, achievement.achievementName);
  if (!known) return Append(AchievementDataList, std::move(achievement));
  *known = std::move(achievement);
}

bool AchievementList::Remove(const std::string& identifier) {
  const auto found = std::ranges::find_if(AchievementDataList, [&](const AchievementRef& record) {
    return record->item.identifier == identifier;
  });
  if (identifier.empty() || found == AchievementDataList.end()) return false;
  AchievementDataList.erase(found);
  return true;
}

std::vector<AchievementsWithCategory> GroupByCategory(const AchievementRefs& achievements) {
  std::vector<AchievementsWithCategory> groups;
  for (const AchievementRef& record : achievements) {
    const UnlockCondition& goal = record->unlockCondition;
    if (record->item.identifier.empty() || goal.identifier.empty() || goal.valueToUnlock == 0) continue;
    auto group = std::ranges::find(groups, goal.identifier, &AchievementsWithCategory::category);
    if (group == groups.end()) group = groups.insert(group, {goal.identifier, {}});
    group->AchievementDataList.push_back(record);
  }
  return groups;
}
