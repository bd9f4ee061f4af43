// The profile as a start reads it: the file, or the entry that early versions kept in the preferences.
#include <cstdlib>

#include "core/storage/FileCRUD.h"
#include "fuzz/FuzzHost.h"
#include "platform/Prefs.h"
#include "player/profile/PlayerInfoManager.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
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
  // One statistic of each rule; each change saves the whole profile.
  profile.IncreasePlayerStats(EPlayerStats::xp, 1000, EGameMode::classic);
  profile.IncreasePlayerStats(EPlayerStats::coins_won, 500, EGameMode::classic);
  profile.SetPlayerStats(EPlayerStats::best_time, 7, EGameMode::classic);
  // The next start reads back what was saved.
  if (Json::Write(PlayerInfoManager().GetProfileData()) != Json::Write(profile.GetProfileData()))
    std::abort();
  Fuzz::EndInput();
  return 0;
}
