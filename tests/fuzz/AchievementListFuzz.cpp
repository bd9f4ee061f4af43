// The achievement list that the server sends: read as its download is, added to the shipped list, stored
// with the progress, and read back at the next start.
#include "core/storage/JsonHelper.h"
#include "fuzz/FuzzHost.h"
#include "platform/Prefs.h"
#include "player/achievements/AchievementsManager.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Fuzz::FreshStart();
  auto records =
      JsonHelper::FromJson<AchievementData>(std::string_view(reinterpret_cast<const char*>(data), size));
  if (!records) return 0;

  Prefs::SetInt("reset", 0);  // A returning player's.
  AchievementsManager achievements;
  achievements.Init(false);
  achievements.AddNewAchievementData(std::move(*records));
  for (const auto& record : achievements.GetAllAchievementsData())
    achievements.CheckIfAchievementMet(record->unlockCondition.identifier, 1'000'000, "classic");
  const auto stored = achievements.GetAllAchievementsData().size();

  AchievementsManager nextStart;
  nextStart.Init(false);
  if (nextStart.GetAllAchievementsData().size() != stored) std::abort();  // None of the download was lost.
  Fuzz::EndInput();
  return 0;
}
