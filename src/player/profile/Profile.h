// The player's name, avatar and statistics. It loads on first use and saves after every change. Loading
// raises no event: a view reads the profile when it starts and then follows the events.
#pragma once

#include "engine/draw/Image.h"
#include "player/profile/LevelStats.h"
#include "player/profile/ProfileFullData.h"

namespace Profile {

inline Event<const ProfileFullData&> OnPlayerInfoUpdated;  // Not for a change of avatar.
inline Event<const Sprite&> OnProfileImageUpdated;

void Init();
void RemoveAllListeners();

ProfileFullData& GetProfileData();
void SetPlayerData(ProfileFullData newData);

int GetPlayerStats(EPlayerStats stat, EGameMode gameMode = EGameMode::classic);
int GetPlayerTotalStats(EPlayerStats stat);  // Also the way to read `level` and `xp`.
inline int GetPlayerLevel() { return GetPlayerTotalStats(EPlayerStats::level); }
// The live record, or a blank one that belongs to nothing.
Career& GetPlayerStatsOfAGameMode(EGameMode gameMode);
void IncreasePlayerStats(EPlayerStats stat, int increasingValue, EGameMode gameMode = EGameMode::classic);
void SetPlayerStats(EPlayerStats stat, int value, EGameMode gameMode = EGameMode::classic);
inline const LevelStats::XpTable& GetXPForLevel() { return LevelStats::xp_for_level; }

const std::string& GetPlayerName();
void SetPlayerName(std::string playerName);

const Sprite& MySprite();  // Empty until the run's first SetAvatar; see Avatars::GetPortrait.
void SetAvatar(std::string avatarName, Sprite sprite);

}  // namespace Profile
