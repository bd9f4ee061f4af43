// The player's achievements. The store loads on first use and saves progress, claims and merged downloads.
#pragma once

#include <functional>

#include "engine/scene/Event.h"
#include "player/achievements/AchievementData.h"

namespace Achievements {

inline Event<const AchievementRefs&> OnAchievementListUpdated;
// The category, and the records that one report completed.
inline Event<const std::string&, const AchievementRefs&> OnAchievementCompleted;

void Init();
void RemoveAllListeners();
// Drops the loaded store, as a new run of the game would; the next use loads it again.
void Forget();

const AchievementRefs& GetAllAchievementsData();
bool HasUnclaimed();
// Those of the category with that target, or else all of the category.
AchievementRefs GetAchievementsDataOfACategory(const std::string& unlockIdentifier, int unlockValue);

// Reports the current value of a statistic or a currency, by its name.
void CheckIfAchievementMet(const std::string& unlockIdentifier, int value, const std::string& gameMode = {});

// Credits nothing: that is the caller's job.
void Claim(const AchievementRef& dataToClaim,
           const std::function<void(const AchievementRef&)>& onSuccess = {},
           const std::function<void(const std::string&)>& onFailed = {});

void AddNewAchievement(AchievementData achievement);
void AddNewAchievement(std::vector<AchievementData> downloaded);
void RemoveAchievement(const std::string& achievementIdentifier);

}  // namespace Achievements
