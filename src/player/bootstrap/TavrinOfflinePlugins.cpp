/*
 * Brings up the player services and plugs them into function hooks of other modules.
 * StartedManager finds or creates the plugins manager; AttachPlayerServices adds the handlers on a
 * lasting node and then fills the hooks for reward scaling, particle credit and short messages.
 */
#include "player/bootstrap/TavrinOfflinePlugins.h"

#include "core/bridges/RewardScaling.h"
#include "player/achievements/AchievementDataHandler.h"
#include "player/achievements/NotificationDisplayer.h"
#include "player/bootstrap/TavrinOfflinePluginsHelper.h"
#include "player/bootstrap/TavrinPluginsManager.h"
#include "player/currency/Currency.h"
#include "player/profile/Profile.h"
#include "player/rewards/RewardsDataHandler.h"
#include "ui/dialogue/MessagePanelsHandler.h"
#include "ui/effects/ParticleCallback.h"

namespace {

TavrinPluginsManager& StartedManager() {
  auto* manager = TavrinPluginsManager::GetInstance();
  if (!manager) manager = &Engine::Get().Canvas().Add("TavrinPluginOffline").Attach<TavrinPluginsManager>();
  manager->Initialized();
  return *manager;
}

void SupplyRewardScaling() {
  RewardScaling::PlayerLevel = [] { return Profile::GetPlayerTotalStats(EPlayerStats::level); };
  RewardScaling::LevelRewardsMultiplier = [] {
    // Looked up at each call, so nothing holds on to a handler; without one the multiplier is 1.
    auto* handler = RewardsDataHandler::GetInstance();
    return handler ? handler->GetRewardsData().LevelRewardsMultiplier : 1.f;
  };
}

void CreditPlayer(ECurrency currency, int amount) {
  // ECurrency::none stands for XP here, which is a player stat and not a currency.
  if (currency == ECurrency::none) return Profile::IncreasePlayerStats(EPlayerStats::xp, amount);
  Currency::IncreaseCurrency(currency, amount);
}

// As a toast of this scene; the splash has none.
bool ShowToast(const std::string& line) {
  auto* toasts = NotificationDisplayer::GetInstance();
  if (toasts) toasts->EnqueueLine(line, "💾");
  // The result tells the caller whether a toast could be queued.
  return toasts;
}

}  // namespace

void TavrinOfflinePlugins::Init() { StartedManager(); }

const TavrinPluginOfflineConfig& TavrinOfflinePlugins::GetPluginConfigData() {
  return StartedManager().GetPluginConfigData();
}

void AttachPlayerServices(Node& parent) {
  TavrinOfflinePlugins::Init();
  // The helper is attached last below, so its presence means that the services exist and a second
  // call adds nothing.
  if (TavrinOfflinePluginsHelper::GetInstance()) return;

  Node& services = parent.Add("PlayerServices");
  services.KeepAcrossScenes();
  services.Attach<RewardsDataHandler>();
  services.Attach<AchievementDataHandler>();
  services.Attach<TavrinOfflinePluginsHelper>();
  SupplyRewardScaling();
  ParticleCallback::CreditPlayer = CreditPlayer;
  MessagePanelsHandler::ShowShortLine = ShowToast;
}
