// Shows the dot on the menu's free-rewards button while the free reward or a slot of its chain is left.
// Attach it to a node that stays active.
#pragma once

#include "engine/scene/Component.h"

class FreeRewardsHandler;

class RewardNotificationDotController : public Component {
 public:
  RewardNotificationDotController(FreeRewardsHandler& rewardsHandler, Node& notificationDot);

  static bool HasFreeReward();
  void UpdateNotificationDot();

 private:
  void Start() override { UpdateNotificationDot(); }

  Ref<FreeRewardsHandler> _rewardsHandler;
  Ref<Node> _notificationDot;
};
