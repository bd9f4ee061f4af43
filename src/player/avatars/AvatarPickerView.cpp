/*
 * Builds the avatar picker on a given node: a scrolling grid with as many columns as the width
 * allows, and a factory for its tiles. AddTile assembles portrait, name and hidden selection mark,
 * and hands them to an AvatarView, which later fills and toggles them.
 */
#include "player/PlayerViews.h"
#include "player/avatars/AvatarListViewController.h"
#include "ui/theme/Kit.h"

namespace {

constexpr Vec2 kTileSize{106, 142}, kSpacing{8, 14};
constexpr float kPortraitSize = 92, kPortraitY = 18, kListPadding = 14;

Node& AddSelectionMark(Node& tile) {
  // At 100 across, the mark reaches 4 beyond the 92-wide portrait on each side.
  Node& mark = tile.Add("Selected", {0, kPortraitY}, {kPortraitSize + 8, kPortraitSize + 8}).SetActive(false);
  mark.Attach<Box>(BoxStyle{kClear, Theme::kRound, Theme::kGold, 7, Theme::kGoldGlow});
  Node& check = mark.Add("Check", {-14, 14}, {34, 34}).SetAnchor(Anchor::BottomRight);
  check.Attach<Box>(BoxStyle{Theme::kGreen, Theme::kRound, kWhite, 2, Theme::kSoftShadow});
  check.Add("Icon").Stretch(Insets::All(7)).Attach<Image>("icons/check");
  return mark;
}

AvatarView& AddTile(Node& grid) {
  Node& tile = grid.Add("Avatar_" + std::to_string(grid.Children().size()), {}, kTileSize);
  Image& picture = Kit::Portrait(tile.Add("Portrait", {0, kPortraitY}, {kPortraitSize, kPortraitSize}), {});
  Label& name = tile.Add("Text", {0, -52}, {kTileSize.x, 28}).Attach<Label>("", Theme::kCaption);
  Node& mark = AddSelectionMark(tile);
  return tile.Attach<AvatarView>(Kit::BareButton(tile), picture, name, mark);
}

}  // namespace

void BuildAvatarPicker(Node& node) {
  // A row of n columns has only n - 1 gaps, so one gap is added before dividing: a width of 600
  // leaves 580, and 580 / 114 gives 5 columns.
  const float room = node.Size().x - 2 * kListPadding + kSpacing.x;
  const int columns = std::max(1, static_cast<int>(room / (kTileSize.x + kSpacing.x)));
  node.Attach<AvatarListViewController>(Kit::ScrollList(node, columns, kSpacing), AddTile);
}
