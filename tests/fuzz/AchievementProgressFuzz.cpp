// The saved progress of the achievements as a start reads it, over the shipped list, and then a game's
// reports and a claim.
#include <algorithm>
#include <cstdlib>

#include "core/storage/FileCRUD.h"
#include "fuzz/FuzzHost.h"
#include "platform/Prefs.h"
#include "player/achievements/AchievementsManager.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Fuzz::FreshStart();
  FileCRUD::SaveToFile(std::string(reinterpret_cast<const char*>(data), size),
                       AchievementsManager::KEY_Achievement_Data_Store);
  Prefs::SetInt("reset", 0);  // A returning player's.

  AchievementsManager achievements;
  achievements.Init(true);
  // A game's reports of two kinds complete what they can, and the first record done is claimed.
  for (const auto* category : {"games_won", "level_up"})
    achievements.CheckIfAchievementMet(category, 1'000'000, "classic");
  const auto& all = achievements.GetAllAchievementsData();
  const auto done = std::ranges::find_if(all, [](const auto& record) { return !record->locked; });
  if (done != all.end()) achievements.ClaimAchievement(*done, {}, {});
  // The next start reads back what was stored.
  const auto records = [](const AchievementsManager& store) {
    std::vector<AchievementData> list;
    for (const auto& record : store.GetAllAchievementsData()) list.push_back(*record);
    return JsonHelper::ToJson(list);
  };
  AchievementsManager nextStart;
  nextStart.Init(false);
  if (records(nextStart) != records(achievements)) std::abort();
  Fuzz::EndInput();
  return 0;
}
