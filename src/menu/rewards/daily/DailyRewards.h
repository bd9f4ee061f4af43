// The daily rewards and their streak, for the life of the process. They start on first use. A claim only
// marks a reward as taken: paying it is up to the caller, in the same frame.
#pragma once

#include "menu/rewards/daily/DailyRewardsManager.h"

class Node;

namespace DailyRewards {

using ClaimSuccess = DailyRewardsManager::ClaimSuccess;
using ClaimFailure = DailyRewardsManager::ClaimFailure;

inline Event<const std::vector<DailyRewardsData>&> OnDailyRewardsUpdated;
inline Event<const DailyRewardsWithStreakRewards&> OnDailyRewardsWithStreakUpdated;
inline Event<const DailyRewardsData*, int> OnDailyRewardAvailable;  // Today's reward or null; missed days.
inline Event<int> OnStreakUpdated;

void Init(bool triggerActions);
void RemoveAllListeners();
void SetDailyRewardsWithStreak(const DailyRewardsWithStreakRewards& dailyRewardsData);

void ClaimTheDailyReward(const DailyRewardsData& dataToClaim, ClaimSuccess success, ClaimFailure failure);
void ClaimMissedReward(const DailyRewardsData& dataToClaim, ClaimSuccess success, ClaimFailure failure);
bool ClaimStreakRewards(int streakRewardsToClaim);

const DailyRewardsWithStreakRewards& GetDailyRewardsWithStreakRewards();
const std::vector<DailyRewardsData>& GetDailyRewards();
int GetDailyRewardStreak();
LocalTime GetClaimingDate();  // kZeroDate before a cycle's first claim.
LocalTime GetDailyRewardStartingDate();
bool IsDailyRewardAvailable(bool includeMissedItems);

// While testing, the test date stands in for the clock.
bool IsTesting();
LocalTime GetTestDate();
void SetTestCurrentDate(LocalTime dateTime, bool reset);

}  // namespace DailyRewards

// Lets the player-data bootstrap reach them, from a child of `parent` that survives scene changes.
void AttachDailyRewards(Node& parent);
