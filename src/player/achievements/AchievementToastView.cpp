/*
 * Builds the toast's nodes and gives the builder to the NotificationDisplayer on a safe area of
 * the scene. The toast starts hidden.
 */
#include "player/achievements/AchievementViews.h"
#include "player/achievements/NotificationDisplayer.h"
#include "ui/theme/Kit.h"

namespace {

// In the corner, it leaves the top seat, the balances and a winner's cup in view.
AchievementNotificationComponent& BuildToast(Node& container) {
  // Centred at 247 and -54 with a size of 470 by 88, it keeps 12 from the left edge and 10 from
  // the top. The position must be set before the component is attached, whose constructor takes it
  // as the resting place.
  Node& toast = container.Add("Toast", {247, -54}, {470, 88}).SetAnchor(Anchor::TopLeft).SetActive(false);
  toast.Attach<Box>(BoxStyle{Theme::kPanelFill, 30, Theme::kGold, 3, Theme::kDeepShadow});

  Image& picture = Kit::Portrait(toast.Add("Badge", {-190, 0}, {66, 66}), {}, Theme::kAccent, Theme::kNight);
  Label& text =
      toast.Add("NotificationTxt", {36, 0}, {366, 34}).Attach<Label>("", Theme::Sized(Theme::kText, 24));
  Node& caption = toast.Add("Caption", {36, -19});
  caption.Attach<Label>("Achievement unlocked!", Theme::Colored(Theme::kCaption, Theme::kAccent));
  // Has the caption's position, because Show hides the caption whenever the amounts are visible.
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
