// The store behind Profile: it loads and saves the record and knows the rule of each statistic.
#pragma once

#include "player/profile/ProfileFullData.h"

class PlayerInfoManager {
 public:
  static constexpr auto KEY_Saved_Player_Info = "Key_player_info_save";

  // A new guest is not written until its first change.
  PlayerInfoManager();

  ProfileFullData& GetProfileData() { return _profileFullData; }
  void SavePlayerData() const;

  int GetStatValue(EPlayerStats stat, EGameMode mode) const;
  int GetPlayerTotalStats(EPlayerStats stat) const;

  // These save, unless they refuse the statistic and return false.
  bool IncreasePlayerStats(EPlayerStats stat, int increasingValue, EGameMode mode);
  bool SetPlayerStats(EPlayerStats stat, int value, EGameMode mode);

 private:
  using Rule = int (*)(EPlayerStats stat, int current, int given);

  bool Change(EPlayerStats stat, int given, EGameMode mode, Rule rule);

  ProfileFullData _profileFullData;
};
