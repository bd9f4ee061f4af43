// The remote values as a server sends them, while the menu shows, read again as the menu is built afresh and
// its reward panels open.
#include "core/remote/RemoteConfigController.h"
#include "core/state/TavrinConstants.h"
#include "core/storage/Json.h"
#include "fuzz/FuzzHost.h"
#include "fuzz/GameHost.h"
#include "fuzz/Rules.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  auto& server = GameHost::Start();
  GameHost::RestorePreferences();
  RemoteConfigController::GetInstance()
      ->CheckAndAssignRemoteData();  // The last input's values go with its preferences.
  const std::string document(reinterpret_cast<const char*>(data), size);
  // Any other answer is logged and changes nothing.
  if (!Json::Parse<std::map<std::string, JsonText>>(document)) return 0;

  server.Serve("/config", document);
  auto* remote = RemoteConfigController::GetInstance();
  bool updated = false;
  auto subscription = remote->OnRemoteConfigUpdated.Subscribe([&] { updated = true; });
  remote->FetchRemoteConfig();
  const bool answered = GameHost::WaitUntil([&] { return updated; }, 5);
  subscription.Leave();
  server.ForgetRequests();
  Fuzz::Require(answered, "the remote values were never applied");

  GameHost::Reload(TavrinConstants::SceneNames::MAIN_SCENE, 2);
  GameHost::Visit("BtnSpinWheel", {"FreeSpinButton", "CollectButton"});
  GameHost::Visit("FreeRewardOpenButton", {"BtnFreeReward", "CollectButton"});
  GameHost::Visit("BtnDailyRewards", {"BtnClaim", "CollectButton"});
  Fuzz::EndInput();
  return 0;
}
