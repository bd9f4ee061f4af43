/*
 * Reads the configuration once and starts the services from it: images and the profile first,
 * whatever the switches say, then the optional ones. OnDestroy reads the same stored switches to
 * drop the listeners of what was started. Without the file neither half does anything.
 */
#include "player/bootstrap/TavrinPluginsManager.h"

#include "core/download/AddressableTavrin.h"
#include "core/log/PrintLog.h"
#include "core/storage/Json.h"
#include "player/achievements/Achievements.h"
#include "player/avatars/Avatars.h"
#include "player/currency/Currency.h"
#include "player/inventory/Inventory.h"
#include "player/profile/Profile.h"
#include "player/rewards/IDailyRewards.h"
#include "ui/images/Images.h"

bool TavrinPluginsManager::FetchConfigFile() {
  constexpr auto kAsset = "data/plugin_config.json";
  if (!Files::AssetExists(kAsset)) return false;
  _config = Json::LoadAsset<TavrinPluginOfflineConfig>(kAsset);
  return true;
}

void TavrinPluginsManager::Initialized() {
  // The flag is set before the file is read, so a failed read is not tried again by a later call.
  if (std::exchange(_pluginInitialized, true)) return;
  _configFileFetched = FetchConfigFile();
  if (!_configFileFetched) return PrintLog::Error("Config file is not fetched for tavrin plugin offline.");

  Images::Init(true);
  Profile::Init();
  if (_config.Currency) Currency::Init();
  if (_config.Avatars) Avatars::Init(true);
  if (_config.Achivement) Achievements::Init();
  if (_config.Inventory) Inventory::Init(true);
  if (_config.Addressable) AddressableTavrin::Init();
  // The daily rewards are reached through an interface that may have no implementation, so a null
  // result skips them here and in OnDestroy.
  if (auto* daily = IDailyRewards::Find(); daily && _config.DailyReward.Enable) daily->Init(true);
}

void TavrinPluginsManager::OnDestroy() {
  // With no configuration nothing was started, so there is nothing to undo.
  if (!_configFileFetched) return;
  if (_config.Currency) Currency::RemoveListeners();
  Images::RemoveAllListeners();
  Profile::RemoveAllListeners();
  if (_config.Avatars) Avatars::RemoveAllListeners();
  if (_config.Achivement) Achievements::RemoveAllListeners();
  if (_config.Inventory) Inventory::RemoveAllListeners();
  if (_config.Addressable) AddressableTavrin::RemoveAllListenerAndOperations();
  if (auto* daily = IDailyRewards::Find(); daily && _config.DailyReward.Enable) daily->RemoveAllListeners();
}
