/*
 * Builds the card history in the top right corner: a caption, one row of ranks per suit and a lock
 * that covers the rows. The texts that change start empty and the panel inactive;
 * ThrownCardDetailsDisplayPanel, attached last with the finished View, fills and shows them.
 */
#include "game/history/ThrownCardDetailsDisplayPanel.h"
#include "ui/theme/Kit.h"
#include "ui/widgets/LoadingAnimation.h"

namespace {

using View = ThrownCardDetailsDisplayPanel::View;

constexpr Vec2 kSize{332, 146};
constexpr float kMargin = 14, kRowPitch = 26;
constexpr BoxStyle kPlate{Theme::kNightDeep.WithAlpha(0.88f), 18, Theme::kHairline, 1.5f};

Label& BuildRow(Node& panel, Suit suit) {
  const std::string name(SuitName(suit));
  const bool red = IsRed(suit);
  // The suit's number is its row: 0 lies at 26, 1 at 0, 2 at -26 and 3 at -52.
  Node& row = panel.Add("Row", {0, 26 - kRowPitch * static_cast<int>(suit)});
  Node& disc = row.Add("Disc", {-142, 0}, {22, 22});
  disc.Attach<Box>(BoxStyle{kWhite, Theme::kRound});
  disc.Add("Suit", {}, {16, 16}).Attach<Image>("icons/" + name).SetTint(red ? Color::Hex(0xff0000) : kBlack);
  return row.Add("Ranks_" + name, {13, 0}, {288, kRowPitch})
      .Attach<Label>("", TextStyle{.size = 19, .align = Align::Left, .wordSpacing = 0.22f});
}

// It covers the rows and leaves the caption in view.
void BuildLock(Node& panel, View& view) {
  // The panel's top edge is at 73, so an inset of 32 ends the lock at 41, just under the caption,
  // which reaches from 42 to 68.
  Node& lock = panel.Add("LockPanel").Stretch({6, 32, 6, 6});
  lock.Attach<Box>(BoxStyle{Theme::kPanelFill, 13});
  lock.Add("Padlock", {-112, 0}, {60, 60}).Attach<Image>("icons/lock").SetTint(Theme::kAccent);
  view.LockPanel = lock;
  view.lockText = lock.Add("LockText", {36, 26}, {220, 48}).Attach<Label>("", TextStyle{.size = 18});

  constexpr Vec2 kButtonSpot{36, -25};
  view.AdButtonToUnlockHistoryPanel =
      Kit::TextButton(lock.Add("AdButtonToUnlockHistoryPanel", kButtonSpot, {170, 42}), "Watch",
                      Kit::Tone::Green, "icons/ad");
  // Shares the button's spot, because ShowWaiting shows just one of the two at a time.
  view.LoadingPanel = lock.Add("Waiting", kButtonSpot, {36, 36}).SetActive(false);
  view.LoadingPanel->Attach<Image>("icons/spinner");
  view.LoadingPanel->Attach<LoadingAnimation>();
}

}  // namespace

void BuildCardHistory(Node& root) {
  // From the corner to the panel's centre: half of 332 by 146 plus the margin of 14 gives {-180,
  // -87}.
  Node& panel = Kit::SafeArea(root).Add("CardHistory", -kSize / 2 - Vec2{kMargin, kMargin}, kSize);
  panel.SetAnchor(Anchor::TopRight).SetActive(false).Attach<Box>(kPlate);

  View view;
  view.remainingViewsText =
      panel.Add("HistoryViewCount", {0, 55}, {260, 26}).Attach<Label>("", Theme::Sized(Theme::kCaption, 17));
  for (int row = 0; row < std::ssize(view.rows); ++row)
    view.rows[row] = BuildRow(panel, static_cast<Suit>(row));
  BuildLock(panel, view);
  panel.Attach<ThrownCardDetailsDisplayPanel>(view);
}
