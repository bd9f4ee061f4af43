// The saved progress of the achievements as a start reads it, over the shipped list, and then a game's
// reports and a claim.
#include <algorithm>
#include <cstdlib>

#include "core/storage/FileCRUD.h"
#include "fuzz/FuzzHost.h"
#include "fuzz/Rules.h"
#include "platform/Prefs.h"
#include "player/achievements/AchievementsManager.h"

using Fuzz::Require;

namespace {

constexpr int kReported = 1'000'000;

// Whether a report of `category` at `kReported` in the classic mode completes the record, by its rules.
bool IsCompletedBy(const AchievementData& record, std::string_view category) {
  const UnlockCondition& goal = record.unlockCondition;
  return goal.identifier == category && !record.item.identifier.empty() && goal.valueToUnlock != 0 &&
         goal.valueToUnlock <= kReported && (goal.gameMode.empty() || goal.gameMode == "classic");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Fuzz::FreshStart();
  FileCRUD::SaveToFile(std::string(reinterpret_cast<const char*>(data), size),
                       AchievementsManager::KEY_Achievement_Data_Store);
  Prefs::SetInt("reset", 0);  // A returning player's.

  AchievementsManager achievements;
  achievements.Init(true);
  const auto& all = achievements.GetAllAchievementsData();
  std::vector<AchievementData> before;
  for (const auto& record : all) before.push_back(*record);
  // A game's reports of two kinds complete what they can, and the first record done is claimed.
  const auto categories = {"games_won", "level_up"};
  for (const auto* category : categories) achievements.CheckIfAchievementMet(category, kReported, "classic");
  const auto done = std::ranges::find_if(all, [](const auto& record) { return !record->locked; });
  const bool claimable = done != all.end() && !(*done)->claimed;
  if (done != all.end()) achievements.ClaimAchievement(*done, {}, {});

  // The reports did what the rules say, and nothing else.
  Require(all.size() == before.size());
  for (std::size_t i = 0; i < all.size(); ++i) {
    const AchievementData &was = before[i], &is = *all[i];
    const bool completed = !was.claimed && was.locked && std::ranges::any_of(categories, [&](auto category) {
      return IsCompletedBy(was, category);
    });
    const bool claimed = claimable && all[i] == *done;
    Require(is.achievementName == was.achievementName && is.item.identifier == was.item.identifier);
    Require(is.locked == (was.locked && !completed) && is.claimed == (was.claimed || claimed));
    if (completed) Require(is.unlockCondition.valueObtained == was.unlockCondition.valueToUnlock);
  }
  // The next start reads back what was stored.
  AchievementsManager nextStart;
  nextStart.Init(false);
  Require(std::ranges::equal(nextStart.GetAllAchievementsData(), all,
                             [](const auto& read, const auto& stored) { return *read == *stored; }));
  Fuzz::EndInput();
  return 0;
}
