/*
 * Gives the game one shared AchievementsManager behind plain functions. Whichever call needs the
 * manager first creates it, connects its events to those of the namespace and loads the data. The
 * other functions pass their work on to it.
 */
#include "player/achievements/Achievements.h"

#include <algorithm>
#include <optional>

#include "player/achievements/AchievementsManager.h"

namespace Achievements {
namespace {

std::optional<AchievementsManager> manager;

AchievementsManager& Manager() {
  if (manager) return *manager;

  // In place before Init runs, so a listener that calls back into this namespace during loading
  // finds this manager instead of starting another.
  manager.emplace();
  // Connected before Init, which already raises the list event.
  manager->OnAchievementListUpdated.Subscribe(
      [](const AchievementRefs& all) { OnAchievementListUpdated.Raise(all); });
  manager->OnAchievementCompleted.Subscribe(
      [](const std::string& category, const AchievementRefs& completed) {
        OnAchievementCompleted.Raise(category, completed);
      });
  manager->Init(true);
  return *manager;
}

}  // namespace

void Init() { Manager(); }

// Saves nothing. Listeners of the namespace's own events stay, and the next Manager() connects a
// new store to them.
void Forget() { manager.reset(); }

void RemoveAllListeners() {
  OnAchievementListUpdated.Clear();
  Manager().RemoveAllListeners();
}

// Refers into the loaded store, so it must not be kept beyond Forget.
const AchievementRefs& GetAllAchievementsData() { return Manager().GetAllAchievementsData(); }

bool HasUnclaimed() { return std::ranges::any_of(GetAllAchievementsData(), &AchievementData::AwaitsClaim); }

AchievementRefs GetAchievementsDataOfACategory(const std::string& unlockIdentifier, int unlockValue) {
  return Manager().GetAchievementsDataOfACategory(unlockIdentifier, unlockValue);
}

void CheckIfAchievementMet(const std::string& unlockIdentifier, int value, const std::string& gameMode) {
  Manager().CheckIfAchievementMet(unlockIdentifier, value, gameMode);
}

void Claim(const AchievementRef& dataToClaim, const std::function<void(const AchievementRef&)>& onSuccess,
           const std::function<void(const std::string&)>& onFailed) {
  Manager().ClaimAchievement(dataToClaim, onSuccess, onFailed);
}

void AddNewAchievement(AchievementData achievement) {
  Manager().AddNewAchievementData(std::move(achievement));
}

void AddNewAchievement(std::vector<AchievementData> downloaded) {
  Manager().AddNewAchievementData(std::move(downloaded));
}

void RemoveAchievement(const std::string& achievementIdentifier) {
  Manager().RemoveAchievementData(achievementIdentifier);
}

}  // namespace Achievements
