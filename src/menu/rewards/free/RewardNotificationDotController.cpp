/*
 * Works out the dot afresh from the saved progress and the current rewards, at start and after
 * each free-reward change, and keeps no state of its own that could go stale.
 */
#include "menu/rewards/free/RewardNotificationDotController.h"

#include "menu/rewards/free/FreeRewardUIManager.h"
#include "menu/rewards/free/FreeRewardsHandler.h"
#include "platform/Prefs.h"

RewardNotificationDotController::RewardNotificationDotController(FreeRewardsHandler& rewardsHandler,
                                                                 Node& notificationDot)
    : _rewardsHandler(rewardsHandler), _notificationDot(notificationDot) {
  Listen(FreeRewardUIManager::ActionFreeRewardChanged,
         &RewardNotificationDotController::UpdateNotificationDot);
}

// Can be asked before a handler exists; the saved flag then decides alone. A player without a
// saved flag counts as having the reward.
bool RewardNotificationDotController::HasFreeReward() {
  const auto* handler = FreeRewardsHandler::GetInstance();
  if (handler && handler->Data().freeRewards.empty()) return false;
  return Prefs::GetInt(FreeRewardUIManager::KeyFreeRewardUnlocked, 1) == 1;
}

void RewardNotificationDotController::UpdateNotificationDot() {
  const int used = Prefs::GetInt(FreeRewardUIManager::KeyAdBtnsUsed);
  // With 3 entries the chain is 2 long, so the dot stays on after one used ad button and depends
  // on the free reward after two.
  _notificationDot->SetActive(used < _rewardsHandler->ChainLength() || HasFreeReward());
}
