/*
 * Loads the profile once, answers reads of single statistics, and sends each change through a rule
 * that combines the old value with the given one. Change picks the record of the mode, applies
 * Increased or Assigned, and saves before it returns. A readable entry in the preferences takes
 * precedence over the file, both when loading and when saving.
 */
#include "player/profile/PlayerInfoManager.h"

#include "core/log/PrintLog.h"
#include "core/storage/FileCRUD.h"
#include "core/util/Saturating.h"
#include "platform/Prefs.h"
#include "platform/Random.h"

namespace {

constexpr auto kKey = PlayerInfoManager::KEY_Saved_Player_Info;

Career NewCareer(std::size_t mode) { return {.mode = ToString(static_cast<EGameMode>(mode))}; }

// Early versions kept the profile in the preferences. That entry goes only once the file is on disk.
std::optional<ProfileFullData> MigrateLegacyEntry() {
  // An entry that cannot be parsed is left where it is, and loading goes on with the file or a new
  // guest.
  const auto text = Prefs::GetString(kKey);
  if (text.empty()) return {};
  auto profile = Json::Parse<ProfileFullData>(text);
  if (!profile) {
    PrintLog::Error("Failed to parse the player data saved in playerPrefs: malformed record");
    return {};
  }
  FileCRUD::SaveToFile(Json::Write(*profile), kKey, [](bool written) {
    if (written) Prefs::DeleteKey(kKey);
  });
  return profile;
}

std::optional<ProfileFullData> ParseFile(std::string_view text) {
  auto profile = Json::Parse<ProfileFullData>(text);
  if (!profile) PrintLog::Error("Failed to load player's saved data: malformed record");
  return profile;
}

ProfileFullData LoadOrNewData() {
  auto saved = FileCRUD::LoadWith(kKey, ParseFile);  // First, so that a damaged one is not overwritten.
  if (auto legacy = MigrateLegacyEntry()) return std::move(*legacy);
  if (saved) return std::move(*saved);
  ProfileFullData guest;
  guest.name = "Guest" + std::to_string(Random::Range(0, 10000));
  guest.stats.push_back(NewCareer(0));
  return guest;
}

// A personal best only improves, except that 0 clears it.
int Assigned(EPlayerStats stat, int current, int given) {
  // A current 0 means that there is no best yet, so the first value is taken as it is. After that
  // a best time of 90 stays 90 when given 120 and becomes 75 when given 75.
  if (current == 0 || given == 0) return given;
  if (stat == EPlayerStats::best_time || stat == EPlayerStats::best_moves) return std::min(current, given);
  return stat == EPlayerStats::best_score ? std::max(current, given) : given;
}

// The statistic is ignored: an increase adds to a personal best as to any other counter, so the
// rule of Assigned does not apply here.
int Increased(EPlayerStats, int current, int given) { return Saturating::Add(current, given); }

}  // namespace

PlayerInfoManager::PlayerInfoManager() : _profileFullData(LoadOrNewData()) {}

void PlayerInfoManager::SavePlayerData() const {
  auto text = Json::Write(_profileFullData);
  // A legacy entry that outlived a failed migration wins at the next start, so it must not go stale.
  if (const auto legacy = Prefs::GetString(kKey); !legacy.empty() && Json::Parse<ProfileFullData>(legacy))
    Prefs::SetString(kKey, text);
  // The text is given away last, because the preferences may need it above.
  FileCRUD::SaveToFile(std::move(text), kKey);
}

int PlayerInfoManager::GetStatValue(EPlayerStats stat, EGameMode mode) const {
  const auto index = static_cast<std::size_t>(mode);
  if (index >= _profileFullData.stats.size()) return 0;
  const Career& career = _profileFullData.stats[index];
  // This comes before the field lookup, which has no field for `level` and would lead to 0.
  if (stat == EPlayerStats::level) return career.level();
  const auto field = Career::FieldOf(stat);
  return field ? career.*field : 0;
}

int PlayerInfoManager::GetPlayerTotalStats(EPlayerStats stat) const {
  const auto field = Career::FieldOf(stat);
  // XP is the same in every mode, so a sum would count it once per mode. The level follows from it
  // and is read the same way.
  if (!field || stat == EPlayerStats::xp) return GetStatValue(stat, EGameMode::classic);
  int total = 0;
  for (const auto& career : _profileFullData.stats) total = Saturating::Add(total, career.*field);
  return total;
}

bool PlayerInfoManager::IncreasePlayerStats(EPlayerStats stat, int increasingValue, EGameMode mode) {
  return Change(stat, increasingValue, mode, Increased);
}

bool PlayerInfoManager::SetPlayerStats(EPlayerStats stat, int value, EGameMode mode) {
  return Change(stat, value, mode, Assigned);
}

bool PlayerInfoManager::Change(EPlayerStats stat, int given, EGameMode mode, Rule rule) {
  auto& careers = _profileFullData.stats;
  const auto index = static_cast<std::size_t>(mode);
  while (careers.size() <= index) careers.push_back(NewCareer(careers.size()));

  // Taken only after the loop above, since adding a record can move the others in memory.
  Career& career = careers[index];
  if (stat == EPlayerStats::xp) {
    for (auto& each : careers) each.xp = rule(stat, each.xp, given);  // All modes share one level.
  } else if (const auto field = Career::FieldOf(stat)) {
    career.*field = rule(stat, career.*field, given);
    // The peak is compared after the rule has run. With 500 coins won and a peak of 500, adding
    // 200 lifts both to 700, while setting the coins to 0 leaves the peak alone.
    if (stat == EPlayerStats::coins_won)
      career.coins_max_won = std::max(career.coins_max_won, career.coins_won);
  } else if (stat != EPlayerStats::level) {
    Console::Warning("The stats to update not found.");
    return false;
  }
  // `level` also gets here with no statistic changed, so it is accepted and saved. `games_played`
  // and unknown numbers have already been turned away.
  SavePlayerData();
  return true;
}
