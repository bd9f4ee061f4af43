#include "player/achievements/AchievementData.h"

AchievementData::Progress AchievementData::CheckIfCanClaim(int value, const std::string& gameMode) {
  int& obtained = unlockCondition.valueObtained;
  if (value < unlockCondition.valueToUnlock) {
    if (value < obtained || (value == obtained && value != 0)) return Progress::Unchanged;
    obtained = value;
    return Progress::Advanced;
  }

  // A report without a mode is the total of all modes, and counts for each.
  const std::string& wantedMode = unlockCondition.gameMode;
  if (!wantedMode.empty() && !gameMode.empty() && gameMode != wantedMode) return Progress::Unchanged;
  obtained = unlockCondition.valueToUnlock;
  UnlockItem();
  return Progress::Completed;
}

void AchievementData::Reset() {
  unlockCondition.valueObtained = 0;
  locked = true;
  claimed = false;
}
