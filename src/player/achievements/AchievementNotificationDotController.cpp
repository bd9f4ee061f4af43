/*
 * Keeps the dot in step with the store: it checks once at the start, then again after each
 * enqueued or claimed achievement.
 */
#include "player/achievements/AchievementNotificationDotController.h"

#include "player/achievements/AchievementDataHandler.h"
#include "player/achievements/Achievements.h"

void AchievementNotificationDotController::Start() {
  UpdateNotificationDot();
  if (auto* handler = AchievementDataHandler::GetInstance()) {
    Listen(handler->OnAchievementEnqueued, &AchievementNotificationDotController::UpdateNotificationDot);
    Listen(handler->ActionAchievementClaimed, &AchievementNotificationDotController::UpdateNotificationDot);
  }
  AnimateNotificationDot();
}

// Asks the store afresh instead of counting events, so a missed or repeated event cannot leave a
// wrong count behind.
void AchievementNotificationDotController::UpdateNotificationDot() {
  NotificationDot->SetActive(Achievements::HasUnclaimed());
}

void AchievementNotificationDotController::AnimateNotificationDot() {
  Tween(NotificationDot).Shake({4, 4}, 1, 3).Delay(10).Loop();
}
