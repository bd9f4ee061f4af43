/*
 * Holds a few game values in preferences. The level, XP and tutorial flag are read on first use
 * and then served from memory, while the game speed and the compensated flag are read on each
 * call. The version is only written here, so its copy in memory starts empty in each run.
 */
#include "core/state/TavrinConstants.h"

#include <algorithm>
#include <optional>

#include "platform/Prefs.h"

namespace TavrinConstants {
namespace {

int lastLevel = -1, lastXp = -1;
std::optional<bool> canShowTutorial;
std::string storedVersion;

// While the mark is still -1 any positive value passes, so call the getter first if a lower value
// must not replace the stored one.
void Raise(int& mark, const char* key, int value) {
  if (value <= 0 || value <= mark) return;
  mark = value;
  Prefs::SetInt(key, value);
}

}  // namespace

std::string ToString(GameActionsEnum action) {
  // Indexed by the enumerator without a range check, so the order must match GameActionsEnum.
  static constexpr const char* kNames[] = {"none",     "login",    "game_start", "game_exit",
                                           "end_game", "exit_app", "new_game",   "continue_saved_game"};
  return kNames[static_cast<int>(action)];
}

int LastLevel() {
  // A level is at least 1, even when 0 is stored.
  if (lastLevel <= 0) lastLevel = std::max(1, Prefs::GetInt(KEY_LAST_LEVEL));
  return lastLevel;
}
void SetLastLevel(int level) { Raise(lastLevel, KEY_LAST_LEVEL, level); }

int LastXp() {
  if (lastXp < 0) lastXp = Prefs::GetInt(KEY_LAST_XP);
  return lastXp;
}
void SetLastXp(int xp) { Raise(lastXp, KEY_LAST_XP, xp); }

bool LevelUpRewardsCompensated() { return Prefs::GetInt(KEY_COMPENSATED) == 1; }
void SetLevelUpRewardsCompensated(bool compensated) { Prefs::SetInt(KEY_COMPENSATED, compensated); }

float GameSpeed() {
  // The fades run at this speed, so a damaged value must not stall them.
  const float speed = Prefs::GetFloat(KEY_GAME_SPEED, DEFAULT_GAME_SPEED);
  // A NaN fails both comparisons and so gives the default too.
  return speed >= 0.1f && speed <= 100 ? speed : DEFAULT_GAME_SPEED;
}
void SetGameSpeed(float speed) { Prefs::SetFloat(KEY_GAME_SPEED, speed); }

bool CanShowTutorialForRewardCollection() {
  // The stored flag has the opposite sense: 0 means not shown yet, so the tutorial may show.
  if (!canShowTutorial) canShowTutorial = Prefs::GetInt(KEY_REWARD_COLLECTION_TUTORIAL_SHOWN) == 0;
  return *canShowTutorial;
}
void SetCanShowTutorialForRewardCollection(bool canShow) {
  canShowTutorial = canShow;
  Prefs::SetInt(KEY_REWARD_COLLECTION_TUTORIAL_SHOWN, !canShow);
}

const std::string& StoredVersion() { return storedVersion; }
void SetStoredVersion(const std::string& version) {
  if (version == storedVersion) return;
  storedVersion = version;
  Prefs::SetString(KEY_VERSION_NUMBER, version);
}

}  // namespace TavrinConstants
