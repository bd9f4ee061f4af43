/*
 * Builds the bid dialog as a hidden tree: a body with a ribbon, the bid discs, the hint and OK,
 * and a strip below it for the re-deal. References to the working parts are gathered in a View.
 * BidDialogScript is attached last, because its constructor already listens to the buttons in that
 * View.
 */
#include "game/bidding/BidDialogScript.h"
#include "game/bidding/MorvathHaatHint.h"
#include "game/bidding/RedealOffer.h"
#include "game/scene/PanelOrder.h"
#include "ui/effects/PuchukEffect.h"
#include "ui/theme/Kit.h"

namespace {

// Narrow enough to leave every seat and its bid in view.
constexpr Vec2 kBodySize{446, 218};
// The discs are 2 apart. The last column ends at x = 90 and the side buttons, 102 wide around 151,
// begin at 100.
constexpr float kDiscSize = 72, kDiscStep = 74, kUpperRow = 24, kLowerRow = -54, kSideColumn = 151;

BidDialogScript::BidButton AddBidButton(Node& body, int bid) {
  // Four bids to a row: bid 6 has column 1, so it sits at x = -94 in the lower row. A bid of 9
  // would land on the disc of bid 5, so more than 8 bids need another layout.
  const Vec2 position{-168 + (bid - 1) % 4 * kDiscStep, bid <= 4 ? kUpperRow : kLowerRow};
  Node& node = body.Add("BidButton_" + std::to_string(bid), position, {kDiscSize, kDiscSize});
  Image& disc = node.Attach<Image>();
  const TextStyle style{.shadow = kBlack.WithAlpha(0.3f)};
  Label& number = node.Add("Text", {0, 1}).Attach<Label>(std::to_string(bid), style);
  return {Kit::BareButton(node), disc, number};
}

// The glow has the size of a disc, since it marks the disc whose node ShowHint is given.
MorvathHaatHint& AddHintGlow(Node& body) {
  Node& glow = body.Add("HintGlowImage", {}, {kDiscSize, kDiscSize}).SetActive(false);
  glow.Attach<Box>(BoxStyle{Theme::kAccent, Theme::kRound, {}, 0, Theme::kGoldGlow});
  return glow.Attach<MorvathHaatHint>();
}

RedealOffer& AddRedealStrip(Node& dialog) {
  // Hangs below the body: the body ends at y = -67 and the strip begins at -80.
  Node& strip = dialog.Add("RedistributionAllowingPanel", {0, -118}, {kBodySize.x - 20, 76});
  strip.Attach<Box>(BoxStyle{Theme::kPanelFill, 28, Theme::kHairline, 1.5f, Theme::kSoftShadow});
  strip.Attach<Touchable>();
  strip.Add("Prompt", {-116, 0}, {160, 0})
      .Attach<Label>("New cards?", Theme::Colored(Theme::kText, Theme::kMuted));
  Node& node = strip.Add("RedistributionButton", {88, 0}, {226, 54});
  // The label starts empty and goes to RedealOffer, together with the icon.
  Button& button = Kit::TextButton(node, "", Kit::Tone::Blue, "icons/refresh");
  // Attached to the dialog rather than the strip, so the strip can be hidden on its own.
  return dialog.Attach<RedealOffer>(
      RedealOffer::View{strip, button, Kit::LabelOf(button), node.GetInChildren<Image>()});
}

}  // namespace

void BuildBidDialog(Node& root) {
  // Centred at 16:9; a taller screen has its spare room above the hand, so it sinks a little there.
  Node& dialog = root.Add("BidPanel", {0, 180}).SetAnchor({0, -0.25f});
  dialog.SetActive(false).SetOrder(PanelOrder::kBidDialog);
  Node& body = dialog.Add("Body", {0, 42}, kBodySize);
  body.Attach<Box>(Theme::kPanel);
  body.Attach<Touchable>();
  body.Attach<PuchukEffect>();

  Node& ribbon = body.Add("Ribbon", {0, -2}, {270, 54}).SetAnchor(Anchor::Top);
  ribbon.Attach<Box>(BoxStyle{Theme::kGold, 18, {}, 0, Theme::kSoftShadow});
  ribbon.Add("Title").Attach<Label>("Make your bid", TextStyle{.size = 29, .color = Theme::kOnGold});

  BidDialogScript::View view;
  view.hint = AddHintGlow(body);
  // The index must match BidDialogScript::ButtonOf, which also subtracts kMinBid.
  for (int bid = kMinBid; bid <= kMaxHumanBid; ++bid) view.bids[bid - kMinBid] = AddBidButton(body, bid);

  constexpr Vec2 kSideSize{102, 64};
  view.hintButton =
      Kit::TextButton(body.Add("HintButton", {kSideColumn, kUpperRow}, kSideSize), "Hint", Kit::Tone::Blue);
  // Lies exactly where OK does and fills its place while the script hides that button, which is as
  // long as no bid is selected.
  Node& slot = body.Add("OkSlot", {kSideColumn, kLowerRow}, kSideSize);
  slot.Attach<Box>(BoxStyle{Theme::kWell.fill, 22});
  slot.Add("Mark", {}, {36, 36}).Attach<Image>("icons/check").SetTint(Theme::kHairline);
  view.ok = Kit::TextButton(body.Add("HandOkBtn", {kSideColumn, kLowerRow}, kSideSize), "OK");
  view.redeal = AddRedealStrip(dialog);
  dialog.Attach<BidDialogScript>(view);
}
