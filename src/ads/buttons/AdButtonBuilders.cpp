/*
 * Assembles the node trees of three ad buttons. Each builder creates the nodes, gathers the ones
 * that change later into the component's View, and attaches the component last. That order
 * matters, since the constructors already listen to the button in the View and may refresh its
 * parts. Texts left empty here are filled in by the components.
 */
#include "ads/buttons/RewardMultiplierWithAd.h"
#include "ads/buttons/RewardedAdButton.h"
#include "ads/buttons/RewardedVideoAdBtn.h"
#include "ui/theme/Kit.h"

namespace {

// The glyph is inset by a fifth of the size on each side: a disc of 38 has insets of 7.6 and a
// glyph 22.8 wide.
Node& AddDisc(Node& parent, std::string name, Vec2 position, float size, Gradient fill, const Sprite& glyph) {
  Node& disc = parent.Add(std::move(name), position, {size, size});
  disc.Attach<Box>(BoxStyle{fill, Theme::kRound, kWhite.WithAlpha(0.4f), 1.5f, Theme::kSoftShadow});
  disc.Add("Glyph").Stretch(Insets::All(size * 0.2f)).Attach<Image>(glyph);
  return disc;
}

}  // namespace

RewardMultiplierWithAd& BuildRewardMultiplierWithAd(Node& parent, Vec2 position) {
  Node& node = parent.Add("BtnRewardMultiplierWithAd", position, {320, 80});
  Button& button = Kit::TextButton(node, "Get");
  Label& label = Kit::LabelOf(button);
  // Leaves a gap for the label between icon and picture. On a face 320 wide it runs from -88 to
  // -24, where the icon ends at -96 and the picture begins at -20.
  label.GetNode().Stretch({72, 0, 184, 0});
  // The icon, picture and amount become siblings of the label, so they share its face and can be
  // placed beside it.
  Node& face = *label.GetNode().Parent();
  face.Add("Icon", {-116, -2}, {40, 40}).Attach<Image>("icons/ad").SetTint(Theme::kOnGold);
  auto& picture = face.Add("RewardImage", {2, 0}, {44, 44}).Attach<Image>("icons/coin");
  auto& amount =
      face.Add("Amount", {92, 0}, {122, 0}).Attach<Label>("", Theme::Aligned(label.Style(), Align::Left));

  Node& tag = node.Add("Tag", {0, 6}, {72, 56}).SetAnchor(Anchor::TopLeft).SetRotation(10);
  tag.Attach<Box>(BoxStyle{Theme::kRed, 16, kWhite, 2, Theme::kSoftShadow});
  auto& multiplier =
      tag.Add("Multiplier").Stretch(Insets::All(4)).Attach<Label>("", Theme::Sized(Theme::kText, 19));
  return node.Attach<RewardMultiplierWithAd>(
      RewardMultiplierWithAd::View{button, amount, label, multiplier, picture});
}

RewardedVideoAdBtn& BuildRewardedVideoAdBtn(Node& parent, std::string name, Vec2 position) {
  Node& tile = parent.Add(std::move(name), position, RewardedVideoAdBtn::kSize);
  tile.Attach<Box>(Theme::kWell);

  RewardedVideoAdBtn::View view;
  view.AvailableIndicator = tile.Add("AvailableIndicator").Stretch();
  view.AvailableIndicator->Attach<Box>(Theme::kChosen);
  view.UnlockedParticle = tile.Add("UnlockedParticle", {0, 54}, {128, 128});
  view.UnlockedParticle->Attach<Image>("effects/glow").SetTint(Theme::kAccent.WithAlpha(0.6f));
  view.CurrencyImage = tile.Add("CurrencyImage", {0, 54}, {88, 88}).Attach<Image>();
  view.CurrencyAmountText = tile.Add("Amount", {0, -14}, {130, 36}).Attach<Label>("", Theme::kAmount);

  view.ClaimButton = Kit::TextButton(tile.Add("ClaimButton", {0, -76}, {130, 54}), "Claim", Kit::Tone::Green);
  // The left inset clears the icon, which is 28 wide around 27 and so ends at 41. The text starts
  // at 46.
  Node& text = Kit::LabelOf(*view.ClaimButton).GetNode().Stretch({46, 0, 10, 0});
  view.CollectText = text;
  // Both icons take the same place, because Refresh shows at most one of them. They hang beside
  // the text and not under it, so each can be switched on its own.
  const auto addIcon = [&text](const char* name, const Sprite& icon) -> Node& {
    return text.Parent()->Add(name, {27, 0}, {28, 28}).SetAnchor(Anchor::Left).Attach<Image>(icon).GetNode();
  };
  view.AdImage = addIcon("Icon", "icons/ad");
  view.ImgFree = addIcon("ImgFree", "🎁");

  // The veils reuse the corner radius of the tile's own box, so their corners match it.
  const BoxStyle veil{Theme::kNightDeep.WithAlpha(0.35f), Theme::kWell.radius};
  view.LockedMask = tile.Add("LockedMask").Stretch();
  view.LockedMask->Attach<Box>(veil);
  AddDisc(*view.LockedMask, "Lock", {-25, -25}, 38, Theme::kBlue, "icons/lock").SetAnchor(Anchor::TopRight);

  view.CollectedMask = tile.Add("CollectedMask").Stretch();
  view.CollectedMask->Attach<Box>(BoxStyle{Theme::kNightDeep.WithAlpha(0.55f), veil.radius});
  AddDisc(*view.CollectedMask, "Check", {0, 46}, 56, Theme::kGreen, "icons/check");
  // Sits at the height of the claim button, which Refresh hides once the slot is collected.
  view.CollectedMask->Add("CollectedText", {0, -76}, {130, 32}).Attach<Label>("Collected", Theme::kCaption);
  // The constructor calls Refresh, which switches the masks, icons, text and button, so these must
  // be set in the view by now.
  return tile.Attach<RewardedVideoAdBtn>(view);
}

RewardedAdButton& BuildRewardedAdButton(Node& parent, Vec2 position, RewardedAdButton::Options options) {
  Node& node = parent.Add("RewardedAdButton", position, {290, 68});
  Button& button = Kit::TextButton(node, "", Kit::Tone::Green, "icons/ad");
  Label& text = Kit::LabelOf(button);
  // The badge stays hidden until SetAdsLimitCount gets a number other than zero.
  Node& limit = node.Add("Limit", {-6, -6}, {34, 34}).SetAnchor(Anchor::TopRight).SetActive(false);
  limit.Attach<Box>(Theme::kGoldPill);
  auto& count = limit.Attach<Label>("", Theme::Colored(Theme::kCaption, Theme::kOnGold));
  // The icon is fetched by its name, so this depends on Kit::TextButton calling that node "Icon".
  return node.Attach<RewardedAdButton>(RewardedAdButton::View{button, text, count, node.Find("Icon")},
                                       std::move(options));
}
