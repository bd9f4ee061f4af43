// Starts the player-data services, once, on a node that survives scene changes.
#pragma once

#include "player/bootstrap/TavrinPluginOfflineConfig.h"

class Node;

namespace TavrinOfflinePlugins {

void Init();
const TavrinPluginOfflineConfig& GetPluginConfigData();  // Starts them if nothing has yet.

}  // namespace TavrinOfflinePlugins

// The splash's start step: TavrinOfflinePlugins::Init, and then RewardsDataHandler, AchievementDataHandler,
// the particle credit and TavrinOfflinePluginsHelper on a child of `parent` that survives scene changes.
void AttachPlayerServices(Node& parent);
