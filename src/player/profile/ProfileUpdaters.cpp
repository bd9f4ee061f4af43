/*
 * Copies parts of the profile into labels, pictures and progress bars. Each Start shows the
 * current state and also subscribes to an event, because loading raises none and a component that
 * only listened would wait for the next change.
 */
#include "player/profile/ProfileUpdaters.h"

#include "core/format/Text.h"
#include "player/profile/Profile.h"

void PlayerStatsProgressUpdater::Start() {
  PlayerDataUpdated(Profile::GetProfileData());
  Listen(Profile::OnPlayerInfoUpdated, &PlayerStatsProgressUpdater::PlayerDataUpdated);
}

void PlayerStatsProgressUpdater::PlayerDataUpdated(const ProfileFullData& profile) {
  if (StatsToUpdate != EPlayerStats::xp || profile.stats.empty()) return;
  // The first record is enough, since a change of XP is applied to all modes.
  const auto level = LevelStats::GetLevelStats(profile.stats.front().xp);
  // The whole span goes first, then the part gained: an XP of 250 gives 300 and 150.
  SetProgressValues(level.xpToLevelUp, level.xpInCurrentLevel);
}

void PlayerStatsUpdater::Start() {
  Listen(Profile::OnPlayerInfoUpdated, &PlayerStatsUpdater::PlayerDataUpdated);
  PlayerDataUpdated();
}

void PlayerStatsUpdater::PlayerDataUpdated() {
  // Picks the number format before SetValue is called. A statistic not listed leaves the label
  // untouched.
  switch (StatsToUpdate) {
    case EPlayerStats::xp:
    case EPlayerStats::level: ShowValueInShortFormat = false; break;
    case EPlayerStats::games_won:
    case EPlayerStats::coins_won:
    case EPlayerStats::coins_max_won:
    case EPlayerStats::private_games_played:
    case EPlayerStats::private_games_won:
    case EPlayerStats::games_started: ShowValueInShortFormat = true; break;
    default: return;
  }
  SetValue(Profile::GetPlayerStats(StatsToUpdate));
}

void PlayerStatsUpdater::UpdateValue(std::string_view statusToUpdate, int statsValue) {
  // Skips the list above, so a matching name shows its value for any statistic, in whatever format
  // was set last.
  if (statusToUpdate == ToString(StatsToUpdate)) SetValue(statsValue);
}

void ProfileImageScript::Start() {
  // An empty sprite is fine here, as SetSprite then falls back to DefaultSprite.
  SetSprite(Profile::MySprite());
  Listen(Profile::OnProfileImageUpdated, &ProfileImageScript::SetSprite);
}

void ProfileNameScript::Start() {
  PlayerInfoUpdated(Profile::GetProfileData());
  Listen(Profile::OnPlayerInfoUpdated, &ProfileNameScript::PlayerInfoUpdated);
}

void ProfileNameScript::PlayerInfoUpdated(const ProfileFullData& profile) {
  SetName(profile.id.empty() && profile.name.empty() ? "Guest_123" : profile.name);
}

void ProfileNameScript::SetName(std::string_view name) {
  constexpr int kMaxCharacters = 16;
  // "Captain Thunderbolt" has 19 characters and becomes "Captain". A name that begins with a space
  // is left out, as its first word would be empty. One long word without a space passes whole and
  // is cut below.
  if (Text::Left(name, kMaxCharacters) != name && !name.starts_with(' '))
    name = name.substr(0, name.find(' '));
  NameText->SetText(std::string(Text::Left(name, kMaxCharacters)));
}
