// The turning part of the wheel: a wedge for each piece with its picture and amount, clockwise from the top.
#pragma once

#include "engine/draw/Image.h"
#include "engine/draw/Label.h"
#include "engine/draw/Pie.h"
#include "menu/rewards/wheel/WheelPiece.h"

class WheelPieceItemView : public Component {
 public:
  // Its node lies on the centre of the wheel, and is turned to its wedge.
  WheelPieceItemView(float radius, float pieceAngle);

  void SetData(const Sprite& sprite, const std::string& text);

 private:
  Ref<Image> _rewardIcon;
  Ref<Label> _rewardValueText;
};

class WheelFace : public Component {
 public:
  WheelFace();

  void Show(const WheelPieces& pieces);

 private:
  Ref<Pie> _wedges;
};
