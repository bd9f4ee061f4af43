// The profile as a start reads it: the file, or the entry that early versions kept in the preferences.
#include <algorithm>

#include "core/storage/FileCRUD.h"
#include "core/util/Saturating.h"
#include "fuzz/FuzzHost.h"
#include "fuzz/Input.h"
#include "fuzz/Rules.h"
#include "platform/Prefs.h"
#include "player/profile/LevelStats.h"
#include "player/profile/PlayerInfoManager.h"

using Fuzz::Require;

namespace {

// The level of an XP total from the table of levels: one more than the ends of levels it has reached, up to
// the last level.
int LevelOf(int xp) {
  const auto& ends = LevelStats::xp_for_level;
  return 1 + static_cast<int>(std::count_if(ends.begin(), ends.begin() + LevelStats::kMaxLevel - 1,
                                            [&](int end) { return xp >= end; }));
}

// The start takes the early versions' entry over the file, and a new guest when neither reads: one with the
// careers that a start with nothing stored gives.
void RequireTakenAsStored(const ProfileFullData& taken, const std::vector<std::string_view>& parts,
                          const std::string& newCareers) {
  const auto written = Fuzz::ParseInput(Json::Write(taken));
  for (const auto part : {parts[1], parts[0]}) {
    const auto given = Fuzz::ParseInput(part);
    if (given.is_object() && Fuzz::Agrees(given, written)) return;
  }
  Require(taken.name.starts_with("Guest") && Json::Write(taken.stats) == newCareers,
          "the profile holds what no input gave");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Fuzz::FreshStart();
  static const std::string newCareers = Json::Write(PlayerInfoManager().GetProfileData().stats);
  Fuzz::FreshStart();
  const auto parts = Fuzz::Parts(data, size, 2);
  if (!parts[0].empty())
    FileCRUD::SaveToFile(std::string(parts[0]), PlayerInfoManager::KEY_Saved_Player_Info);
  Prefs::SetString(PlayerInfoManager::KEY_Saved_Player_Info, parts[1]);

  PlayerInfoManager profile;
  for (int stat = 0; stat <= static_cast<int>(EPlayerStats::trump_overthrow) + 1; ++stat) {
    profile.GetStatValue(static_cast<EPlayerStats>(stat), EGameMode::classic);
    profile.GetPlayerTotalStats(static_cast<EPlayerStats>(stat));
  }
  const ProfileFullData before = profile.GetProfileData();
  RequireTakenAsStored(before, parts, newCareers);
  if (!before.stats.empty())
    Require(profile.GetStatValue(EPlayerStats::level, EGameMode::classic) == LevelOf(before.stats.front().xp),
            "the level read is not the table's");
  // One statistic of each rule; each change saves the whole profile.
  profile.IncreasePlayerStats(EPlayerStats::xp, 1000, EGameMode::classic);
  profile.IncreasePlayerStats(EPlayerStats::coins_won, 500, EGameMode::classic);
  profile.SetPlayerStats(EPlayerStats::best_time, 7, EGameMode::classic);

  // Each rule held, over any careers that the record lacked.
  const auto& careers = profile.GetProfileData().stats;
  Require(!careers.empty() && careers.size() >= before.stats.size());
  const Career old = before.stats.empty() ? Career{} : before.stats.front();
  const Career& classic = careers.front();
  for (std::size_t mode = 0; mode < careers.size(); ++mode) {
    const int xp = mode < before.stats.size() ? before.stats[mode].xp : 0;
    Require(careers[mode].xp == Saturating::Add(xp, 1000));
  }
  Require(classic.coins_won == Saturating::Add(old.coins_won, 500));
  Require(classic.coins_max_won == std::max(old.coins_max_won, classic.coins_won));
  Require(classic.best_time == (old.best_time == 0 ? 7 : std::min(old.best_time, 7)));
  const int level = profile.GetStatValue(EPlayerStats::level, EGameMode::classic);
  Require(level == LevelOf(classic.xp), "the level is not the table's");
  // A count that was never below zero is not below zero after the changes.
  if (!Fuzz::HasNegative(before)) Require(!Fuzz::HasNegative(profile.GetProfileData()));

  // The next start reads back what was saved.
  Require(Json::Write(PlayerInfoManager().GetProfileData()) == Json::Write(profile.GetProfileData()));
  Fuzz::EndInput();
  return 0;
}
