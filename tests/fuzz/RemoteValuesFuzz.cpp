// The remote values as a server sends them, while the menu shows: every record among them is taken over by
// the features that listen. What was taken is cached, so the next start reads the same values.
#include "core/remote/RemoteConfigController.h"
#include "core/storage/Json.h"
#include "fuzz/FuzzHost.h"
#include "fuzz/GameHost.h"
#include "fuzz/Rules.h"
#include "player/currency/CurrencyManager.h"

namespace {

using Fuzz::Require;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  auto& server = GameHost::Start();
  GameHost::RestorePreferences();
  auto* remote = RemoteConfigController::GetInstance();
  remote->CheckAndAssignRemoteData();  // The last input's values go with its preferences.
  const std::string document(reinterpret_cast<const char*>(data), size);
  // Any other answer is logged and changes nothing.
  const auto values = Json::Parse<std::map<std::string, JsonText>>(document);
  if (!values) return 0;

  server.Serve("/config", document);
  bool updated = false;
  auto subscription = remote->OnRemoteConfigUpdated.Subscribe([&] { updated = true; });
  remote->FetchRemoteConfig();
  Require(GameHost::WaitUntil([&] { return updated; }, 5), "the remote values were never applied");
  subscription.Leave();
  server.ForgetRequests();
  Fuzz::Frames(2);

  // A start reads the cache over the shipped values; an inactive node keeps it from fetching.
  static const auto shipped = RemoteConfigController::ShippedDefaults();
  Node& node = Engine::Get().SceneRoot().Add("NextStart");
  node.SetActive(false);
  auto& next = node.Attach<RemoteConfigController>(std::string(), shipped);
  next.CheckAndAssignRemoteData();
  for (const auto& [key, value] : *values)
    Require(next.FetchValue(key) == remote->FetchValue(key), "a value taken is not the one cached");
  node.Destroy();

  const CurrencyManager wallet;
  Require(wallet.GetCurrencyValue("coin") >= 0 && wallet.GetCurrencyValue("gem") >= 0, "a negative balance");
  Fuzz::EndInput();
  return 0;
}
