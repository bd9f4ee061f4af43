// The preferences as the game reads them: each line of the input is KEY=VALUE, a whole number or a number
// unless KEY ends in :s, which keeps VALUE as text. The menu is built afresh over them, its reward panels
// open, and a game is played at the table.
#include "core/state/TavrinConstants.h"
#include "fuzz/FuzzHost.h"
#include "fuzz/GameHost.h"
#include "fuzz/PreferenceLines.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  GameHost::Start();
  GameHost::RestorePreferences();
  Fuzz::StorePreferenceLines(std::string_view(reinterpret_cast<const char*>(data), size));

  GameHost::Reload(TavrinConstants::SceneNames::MAIN_SCENE, 2);
  GameHost::Visit("BtnSpinWheel", {"FreeSpinButton", "CollectButton"});
  GameHost::Visit("FreeRewardOpenButton", {"BtnFreeReward", "CollectButton"});
  GameHost::Visit("BtnDailyRewards", {"BtnClaim", "CollectButton"});
  GameHost::Reload(TavrinConstants::SceneNames::GAME_SCENE, 6);
  Fuzz::EndInput();
  return 0;
}
