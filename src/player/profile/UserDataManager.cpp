/*
 * Ties the statistics to the achievements: a counter is raised in the profile first, then its
 * value is read back and checked under the statistic's name. The order matters, as a check made
 * first would see the old value.
 */
#include "player/profile/UserDataManager.h"

#include "core/log/PrintLog.h"
#include "player/achievements/Achievements.h"
#include "player/profile/Profile.h"

void UserDataManager::CheckIfAchievementMetForPlayerStats(EPlayerStats stats, bool useGameMode,
                                                          EGameMode mode) {
  if (useGameMode) PrintLog::Log("using game mode");
  const int value = useGameMode ? Profile::GetPlayerStats(stats, mode) : Profile::GetPlayerTotalStats(stats);
  // An empty mode text goes with a total over all modes.
  Achievements::CheckIfAchievementMet(ToString(stats), value, useGameMode ? ToString(mode) : "");
}

void UserDataManager::Increment(EPlayerStats stat, int amount) {
  Profile::IncreasePlayerStats(stat, amount);
  CheckIfAchievementMetForPlayerStats(stat);
}

void UserDataManager::IncrementGameWin() {
  Increment(EPlayerStats::games_won);
  Increment(EPlayerStats::consecutive_win);
}

void UserDataManager::IncrementGameLost() {
  Increment(EPlayerStats::games_lost);
  // Set, not incremented, so no achievement is checked when the streak ends.
  Profile::SetPlayerStats(EPlayerStats::consecutive_win, 0);
}

void UserDataManager::IncrementXpValue(int value) {
  Increment(EPlayerStats::xp, value);
  // The level depends on the XP just added. Going from 90 to 110 passes 100, so `level_up` is set
  // to 2, the level itself and not a count of rises.
  Profile::SetPlayerStats(EPlayerStats::level_up, Profile::GetPlayerTotalStats(EPlayerStats::level));
  CheckIfAchievementMetForPlayerStats(EPlayerStats::level_up);
}
