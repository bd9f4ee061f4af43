/*
 * Draws the wheel's face: a pie with one coloured sector per piece, and on top of it an icon and
 * an amount for each. Show rebuilds the labels from scratch, while the pie belongs to the node
 * itself and just gets new colours. Piece 0 sits at the top and the rest follow by equal angles,
 * the layout PickerWheel relies on to find the piece under the pointer.
 */
#include "menu/rewards/wheel/WheelFace.h"

#include <numbers>

#include "core/format/NumberFormatter.h"
#include "ui/theme/Theme.h"

namespace {

constexpr Gradient kWedges[] = {{Color::Hex(0x16307a), Color::Hex(0x3f86ee)},
                                {Color::Hex(0x3d1a78), Color::Hex(0x9c5be6)},
                                {Color::Hex(0x0a4d3c), Color::Hex(0x25b67c)},
                                {Color::Hex(0x7c1426), Color::Hex(0xee4f5c)}};
constexpr int kColors = std::size(kWedges);
constexpr int kMostLabelled = 48;  // Narrower wedges have no room for anything legible.

// The colours repeat every four wedges, so with 5 or 9 pieces the last would match the first,
// which it touches. It takes colour 2 instead, which differs from both neighbours, 3 and 0. A
// single wedge keeps colour 0.
Gradient WedgeColor(int index, int count) {
  const bool meetsItsLike = index > 0 && index == count - 1 && index % kColors == 0;
  return kWedges[meetsItsLike ? 2 : index % kColors];
}

}  // namespace

WheelPieceItemView::WheelPieceItemView(float radius, float pieceAngle) {
  // The wedge's width at distance 1 from the centre; dividing by 360 halves the angle and converts
  // it to radians. For 8 pieces it is 2 * tan(22.5 degrees), about 0.83. The cap at 60 degrees
  // keeps wheels of one or two pieces away from the tangents of 180 and 90 degrees.
  const float widthPerRadius = 2 * std::tan(std::min(pieceAngle, 60.f) * std::numbers::pi_v<float> / 360);
  const float textAt = radius * 0.8f, iconAt = radius * 0.54f;
  // On a face of radius 214 with 8 pieces the wedge allows about 73, less than the general limit
  // of 77; with 6 pieces that limit applies.
  const float iconSize = std::min(radius * 0.36f, iconAt * widthPerRadius * 0.76f);
  _rewardIcon = GetNode().Add("RewardIcon", {0, iconAt}, {iconSize, iconSize}).Attach<Image>();
  _rewardValueText = GetNode()
                         .Add("RewardValue", {0, textAt}, {textAt * widthPerRadius * 0.8f, 0})
                         .Attach<Label>("", TextStyle{.size = 34, .shadow = kBlack.WithAlpha(0.4f)});
}

void WheelPieceItemView::SetData(const Sprite& sprite, const std::string& text) {
  _rewardIcon->SetSprite(sprite);
  _rewardValueText->SetText(text);
}

WheelFace::WheelFace() : _wedges(GetNode().Attach<Pie>(Theme::kGold.from, 3)) {}

void WheelFace::Show(const WheelPieces& pieces) {
  const int count = std::ssize(pieces);
  std::vector<Gradient> colors;
  for (int i = 0; i < count; ++i) colors.push_back(WedgeColor(i, count));
  _wedges->SetSectors(colors);

  // Done before the early return, so a crowded wheel does not keep the labels of the previous one.
  GetNode().DestroyChildren();
  if (count > kMostLabelled) return;
  for (int i = 0; i < count; ++i) {
    const float pieceAngle = 360.f / count;
    // The minus sign matches PickerWheel: with 8 pieces, piece 2 sits at -90 degrees, and turning
    // the face by 2 * 45 brings it upright under the pointer.
    GetNode()
        .Add("Piece")
        .SetRotation(-pieceAngle * i)
        .Attach<WheelPieceItemView>(GetNode().Size().x / 2, pieceAngle)
        .SetData(pieces[i].Icon(), NumberFormatter::FormatNumberToMillion(pieces[i].amount, 999, true));
  }
}
