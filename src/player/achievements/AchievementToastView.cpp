#include "player/achievements/AchievementViews.h"
#include "player/achievements/NotificationDisplayer.h"
#include "ui/theme/Kit.h"

namespace {

AchievementNotificationComponent& BuildToast(Node& container) {
  Node& toast = container.Add("Toast", {0, -58}, {560, 92}).SetAnchor(Anchor::Top).SetActive(false);
  toast.Attach<Box>(BoxStyle{Theme::kPanelFill, 30, Theme::kGold, 3, Theme::kDeepShadow});

  Image& picture = Kit::Portrait(toast.Add("Badge", {-232, 0}, {68, 68}), {}, Theme::kAccent, Theme::kNight);
  Label& text = toast.Add("NotificationTxt", {36, 0}, {446, 34}).Attach<Label>("", Theme::kText);
  Node& caption = toast.Add("Caption", {36, -19});
  caption.Attach<Label>("Achievement unlocked!", Theme::Colored(Theme::kCaption, Theme::kAccent));
  Node& amounts = toast.Add("PanelRewardValues", {36, -19});
  return toast.Attach<AchievementNotificationComponent>(
      AchievementNotificationComponent::View{text, picture, caption, amounts, RewardAmounts(amounts)});
}

}  // namespace

void BuildAchievementToasts(Node& root) {
  Kit::SafeArea(root)
      .SetName("Toasts")
      .SetOrder(Theme::kToastOrder)
      .Attach<NotificationDisplayer>(BuildToast);
}
