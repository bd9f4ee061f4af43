// A toast. It drops in from the top of the screen and takes itself away.
#pragma once

#include "player/achievements/RewardAmount.h"

class AchievementNotificationComponent : public Component {
 public:
  struct View {
    Ref<Label> NotificationTxt;
    Ref<Image> picture;
    Ref<Node> caption, PanelRewardValues;  // They share the line under the text.
    RewardAmounts amounts;
  };

  explicit AchievementNotificationComponent(const View& view) : _view(view), _home(GetNode().Position()) {}

  void SetAchievementValues(int coinValue, int xpValue, int gemValue);
  void SetAsNonAchievementNotification() { _view.PanelRewardValues->SetActive(false); }
  void Show(const std::string& text, bool isAchievement, const Sprite& badge = {});

 private:
  View _view;
  Vec2 _home;
  Running _animation;
};
