// Makes its node a world: the children's positions and sizes are in world units, with the origin at the
// centre of the screen. A 16:9 screen shows `halfHeight` units above and below it; others show more.
#pragma once

#include "engine/scene/Component.h"

class Camera : public Component {
 public:
  explicit Camera(float halfHeight = 5);

  Vec2 CanvasToWorld(Vec2 canvasPoint) const;
  Vec2 WorldToCanvas(Vec2 worldPoint) const;
  Vec2 HalfExtent() const;  // The top right corner of the screen, in world units.
};
