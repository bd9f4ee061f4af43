// Starts the player-data services that the configuration switches on, and drops their listeners at the end
// of the run. A service that it does not start still starts itself on first use.
#pragma once

#include <optional>

#include "core/util/Singleton.h"
#include "player/bootstrap/TavrinPluginOfflineConfig.h"

class TavrinPluginsManager : public Component, public Singleton<TavrinPluginsManager> {
 public:
  TavrinPluginsManager() { SetInstance(*this); }

  void Initialized();  // Only the first call acts.
  const TavrinPluginOfflineConfig& GetPluginConfigData() const { return _config; }

 private:
  bool FetchConfigFile();
  void OnDestroy() override;

  TavrinPluginOfflineConfig _config;
  bool _pluginInitialized = false, _configFileFetched = false;
};
