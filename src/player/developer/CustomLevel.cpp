/*
 * Steps a chosen level between the one the player had at Start and the maximum, then applies it by
 * setting the XP.
 */
#include "player/developer/CustomLevel.h"

#include "player/profile/Profile.h"

void CustomLevel::Start() {
  _minLvl = std::max(1, Profile::GetPlayerTotalStats(EPlayerStats::level));
  Choose(_minLvl);
  Listen(BtnLevelUp->OnClick, [this] { Choose(_level + 1); });
  Listen(BtnLevelDown->OnClick, [this] { Choose(_level - 1); });
  Listen(BtnLevel->OnClick, &CustomLevel::SetLevel);
}

void CustomLevel::Choose(int level) {
  _level = std::clamp(level, _minLvl, LevelStats::kMaxLevel);
  TxtLvl->SetText(std::to_string(_level));
}

void CustomLevel::SetLevel() {
  // The table starts with level 2, so level 5 reads entry 3. Level 1 has no entry and means 0 XP.
  Profile::SetPlayerStats(EPlayerStats::xp, _level == 1 ? 0 : Profile::GetXPForLevel()[_level - 2]);
}
