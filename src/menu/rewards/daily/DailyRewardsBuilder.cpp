/*
 * Lays out the daily rewards pop-up: a sideways row of day tiles, the streak bar below it and a
 * notice for the time without rewards. The controller gets BuildTile as a function and the streak
 * handler gets BuildMilestone, so this code fixes how a tile or a milestone looks, not how many
 * there are. In the same way BuildMilestoneItem goes into the milestone's view, where RewardView
 * calls it for a reward that has no item view yet.
 */
#include "menu/rewards/daily/ContinuousRewardHandler.h"
#include "menu/rewards/daily/DailyRewardListViewController.h"
#include "menu/rewards/daily/DailyRewards.h"
#include "menu/rewards/daily/TestDatePanel.h"
#include "ui/dialogue/DialogueBox.h"
#include "ui/theme/Kit.h"

namespace {

constexpr float kTileGap = 12, kGlowRoom = 24;

DailyRewardItemView& BuildTile(Node& row) {
  return row.Add("Day", {}, DailyRewardItemView::kSize).Attach<DailyRewardItemView>();
}

ItemImageValue& BuildMilestoneItem(Node& row) {
  Node& item = row.Add("Item", {}, {44, 44});
  // The amount sits above the picture: at 48 and 28 high, it starts 34 above the centre, 2 clear
  // of the milestone's 64-wide disc.
  Label& value = item.Add("Value", {0, 48}, {84, 28}).Attach<Label>("", Theme::Sized(Theme::kAmount, 22));
  return item.Attach<ItemImageValue>(item.Attach<Image>(), value);
}

ValueRewardView& BuildMilestone(Node& bar) {
  Node& node = bar.Add("Streak", {}, {64, 64});
  node.Attach<Box>(BoxStyle{Color::Hex(0x243d70), Theme::kRound, Theme::kAccent, 4, Theme::kSoftShadow});

  RewardView::View view{.button = Kit::BareButton(node), .itemPrefab = BuildMilestoneItem};
  view.readyIndicator = node.Add("Ready").Stretch();
  view.readyIndicator->Attach<Box>(
      BoxStyle{Theme::kGreen, Theme::kRound, Theme::kAccent, 4, Theme::kGoldGlow});
  view.itemsContainer = node.Add("Items");
  view.itemsContainer->Attach<Layout>(Layout::Row(4));
  view.lockIndicator = node.Add("Lock", {}, {40, 40});
  view.lockIndicator->Attach<Image>("🎁");
  view.claimedIndicator = BuildStatusMark(node.Add("Claimed", {}, {56, 56}), "icons/check", Theme::kGreen);
  Label& value = node.Add("UnlockValue", {0, -49}).Attach<Label>("", Theme::Sized(Theme::kText, 20));
  // The view must be complete by now: ShowRewards uses the three indicators without a check, and
  // the constructor listens to the button.
  return node.Attach<ValueRewardView>(std::move(view), value);
}

ContinuousRewardHandler& BuildStreak(Node& body) {
  Node& bar = body.Add("StreakBar", {-6, -170}, {862, 22});
  bar.Add("Caption", {50, 48}, {100, 30})
      .SetAnchor(Anchor::Left)
      .Attach<Label>("Streak", Theme::Aligned(Theme::Sized(Theme::kCaption, 21), Align::Left));
  return bar.Attach<ContinuousRewardHandler>(Kit::ProgressBar(bar), BuildMilestone);
}

Node& BuildEmptyNotice(Node& body) {
  Node& notice = body.Add("NoResultPanel", {0, 10});
  notice.Add("Picture", {0, 50}, {110, 110}).Attach<Image>("📅");
  notice.Add("Text", {0, -50}, {800, 50})
      .Attach<Label>("No rewards right now. Come back soon!", Theme::Colored(Theme::kText, Theme::kMuted));
  return notice;
}

}  // namespace

Node& BuildDailyRewardsPanel(Node& parent) {
  const Kit::Panel panel = Kit::PopUp(parent, "PanelDailyRewards", {"Daily Rewards", {1004, 504}});

  // Seven tiles with their six gaps of 12 (72 in all), then 24 on every side, which adds 48 to the
  // width and to the height.
  const Vec2 week{7 * DailyRewardItemView::kSize.x + 6 * kTileGap, DailyRewardItemView::kSize.y};
  auto& days = panel.body.Add("Days", {0, 46}, week + Vec2{2, 2} * kGlowRoom)
                   .Attach<ScrollView>(ScrollView::Axis::Horizontal);
  days.Content().Attach<Layout>(Layout::Rule{0, {kTileGap, 0}, true, kGlowRoom});

  // Braces evaluate left to right, so the notice joins the body before the streak bar. The
  // dialogue box goes under `parent`, outside the panel's body.
  panel.root.Attach<DailyRewardListViewController>(
      DailyRewardListViewController::View{days, BuildEmptyNotice(panel.body), BuildStreak(panel.body),
                                          BuildDialogueBox(parent, "AdWatchConfirmationPanel", true)},
      BuildTile);
  if (DailyRewards::IsTesting()) BuildTestDatePanel(panel.root);
  return panel.root;
}
