#include "player/achievements/AchievementList.h"

#include <algorithm>
#include <set>

namespace {

// A condition without a category or a target is no goal, and an empty name no name: neither tells one record
// from another.
bool IsGoal(const UnlockCondition& goal) { return !goal.identifier.empty() && goal.valueToUnlock != 0; }

AchievementData* FindGoal(const AchievementRefs& list, const UnlockCondition& goal) {
  if (!IsGoal(goal)) return nullptr;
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

// The goal comes first, because a download may have renamed the record. The goal of one record with the name
// of another is a damaged record, which would make the two one.
void AchievementList::ReplaceOrAddAsNew(AchievementData achievement) {
  auto* known = FindGoal(AchievementDataList, achievement.unlockCondition);
  auto* named = FindName(AchievementDataList, achievement.achievementName);
  if (known && named && known != named) return;
  if (!known) known = named;
  if (!known) return Append(AchievementDataList, std::move(achievement));
  *known = std::move(achievement);
}

void AchievementList::ReplaceOrAddAllAsNew(std::vector<AchievementData> saved) {
  std::set<std::pair<std::string, int>> goals;
  std::set<std::string> names;
  for (AchievementData& achievement : saved) {
    const UnlockCondition& goal = achievement.unlockCondition;
    const bool newGoal = !IsGoal(goal) || goals.emplace(goal.identifier, goal.valueToUnlock).second;
    const bool newName =
        achievement.achievementName.empty() || names.insert(achievement.achievementName).second;
    if (newGoal && newName) ReplaceOrAddAsNew(std::move(achievement));
  }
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
