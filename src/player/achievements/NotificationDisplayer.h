// Shows the toasts that AchievementDataHandler announces, one after another, on real time.
#pragma once

#include <deque>

#include "core/util/Singleton.h"
#include "player/achievements/AchievementNotificationComponent.h"

struct MyNotification {
  std::string NotificationTxt;
  int CoinValue = 0, XpValue = 0, GemValue = 0;
  bool IsAchievement = false;
  Sprite badge;  // Else the kind's own.
};

class NotificationDisplayer : public Component, public Singleton<NotificationDisplayer> {
 public:
  using Template = AchievementNotificationComponent& (*)(Node& container);

  // The toast is made under this node when it is first needed.
  explicit NotificationDisplayer(Template notificationPanelPrefab);

  void EnqueueMyNotifications(const std::string& notificationMsg, bool achievement, int coinValue,
                              int xpValue);
  void EnqueueLine(const std::string& line, Sprite badge);  // A plain line, with a badge of its own.

  // Cuts a text that is longer than `length` UTF-16 units, never inside a character, and adds " ...".
  static std::string FitText(std::string_view inputString, int length);

 private:
  Sequence ShowMyNotifications();

  Template _notificationPanelPrefab;
  Ref<AchievementNotificationComponent> _achNotificationComp;
  std::deque<MyNotification> _mNotificationList;
  Running _showing;
};
