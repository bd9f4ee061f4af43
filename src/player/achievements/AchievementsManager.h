// The store behind the Achievements facade: the shipped list, overlaid with the saved one and with what a
// server sends. Progress, claims and merges are saved; a single addition or removal goes with the next save.
#pragma once

#include <functional>
#include <unordered_map>

#include "engine/scene/Event.h"
#include "player/achievements/AchievementList.h"

class AchievementsManager {
 public:
  static constexpr auto KEY_Achievement_Data_Store = "KEY_store_achievement_data";

  void Init(bool triggerInformingEvents);  // Loads at once, so that no report meets half a list.
  void RemoveAllListeners();

  const AchievementRefs& GetAllAchievementsData() const { return _achievementList.AchievementDataList; }
  AchievementRefs GetAchievementsDataOfACategory(const std::string& unlockIdentifier, int unlockValue) const;

  void CheckIfAchievementMet(const std::string& unlockIdentifier, int value, const std::string& gameMode);
  void ClaimAchievement(const AchievementRef& dataToClaim,
                        const std::function<void(const AchievementRef&)>& onSuccess,
                        const std::function<void(const std::string&)>& onFailed);

  void AddNewAchievementData(AchievementData achievement);
  void AddNewAchievementData(std::vector<AchievementData> dataFromServer);
  void RemoveAchievementData(const std::string& achievementIdentifier);

  Event<const AchievementRefs&> OnAchievementListUpdated;
  Event<const std::string&, const AchievementRefs&> OnAchievementCompleted;

 private:
  void AddAchievementDataOnce(AchievementData achievement);
  void Regroup();
  void InformAchievementListIsUpdated();
  void StoreAchievementData();

  AchievementList _achievementList;
  std::vector<AchievementsWithCategory> _achievementCategoryList;
  // One trick saves several times, so a record's JSON is kept until the record changes.
  std::unordered_map<const AchievementData*, std::string> _json;
};
