// Shows a dot while some achievement waits to be claimed, and shakes it now and then.
#pragma once

#include "engine/scene/Component.h"

class AchievementNotificationDotController : public Component {
 public:
  explicit AchievementNotificationDotController(Ref<Node> notificationDot)
      : NotificationDot(notificationDot) {}

  void UpdateNotificationDot();

 private:
  void Start() override;
  void AnimateNotificationDot();

  Ref<Node> NotificationDot;
};
