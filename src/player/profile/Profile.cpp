/*
 * Gives the rest of the program one shared profile, held in a store that is built on the first
 * call. Changes made through the setters go to the store, are saved, and are then announced to the
 * listeners. Code that writes through a reference from GetProfileData bypasses both steps.
 */
#include "player/profile/Profile.h"

#include "player/profile/PlayerInfoManager.h"

namespace {

// Held in memory only. The saved record keeps just the avatar's name.
Sprite mySprite;

PlayerInfoManager& Store() {
  static PlayerInfoManager store;
  return store;
}

void Announce() { Profile::OnPlayerInfoUpdated.Raise(Store().GetProfileData()); }

}  // namespace

void Profile::Init() { Store(); }

void Profile::RemoveAllListeners() {
  OnPlayerInfoUpdated.Clear();
  OnProfileImageUpdated.Clear();
}

ProfileFullData& Profile::GetProfileData() { return Store().GetProfileData(); }

void Profile::SetPlayerData(ProfileFullData newData) {
  // This replaces the list of statistics, so a Career reference taken earlier must not be used
  // afterwards.
  GetProfileData() = std::move(newData);
  Store().SavePlayerData();
  Announce();
}

int Profile::GetPlayerStats(EPlayerStats stat, EGameMode gameMode) {
  return Store().GetStatValue(stat, gameMode);
}

int Profile::GetPlayerTotalStats(EPlayerStats stat) { return Store().GetPlayerTotalStats(stat); }

Career& Profile::GetPlayerStatsOfAGameMode(EGameMode gameMode) {
  for (auto& career : GetProfileData().stats)
    if (career.mode == ToString(gameMode)) return career;
  static Career detached;
  // Blanked on each such call, so what was written to it before is dropped and never saved.
  return detached = {};
}

void Profile::IncreasePlayerStats(EPlayerStats stat, int increasingValue, EGameMode gameMode) {
  if (Store().IncreasePlayerStats(stat, increasingValue, gameMode)) Announce();
}

void Profile::SetPlayerStats(EPlayerStats stat, int value, EGameMode gameMode) {
  if (Store().SetPlayerStats(stat, value, gameMode)) Announce();
}

const std::string& Profile::GetPlayerName() { return GetProfileData().name; }

void Profile::SetPlayerName(std::string playerName) {
  // An unchanged name skips the save, but the listeners are still told.
  if (playerName != GetPlayerName()) {
    GetProfileData().name = std::move(playerName);
    Store().SavePlayerData();
  }
  Announce();
}

const Sprite& Profile::MySprite() { return mySprite; }

void Profile::SetAvatar(std::string avatarName, Sprite sprite) {
  GetProfileData().avatar = std::move(avatarName);
  Store().SavePlayerData();
  // Set before the event, so that a listener that calls MySprite gets the new picture.
  mySprite = std::move(sprite);
  OnProfileImageUpdated.Raise(mySprite);
}
