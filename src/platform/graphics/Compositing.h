// Draws onto a bitmap with the processor, blending over what is there.
#pragma once

#include "platform/graphics/Bitmap.h"

// Where a bitmap goes, in pixels from the top left.
struct Quad {
  Vec2 center;
  Vec2 stretch{1, 1};  // Negative flips.
  float angle = 0;     // Anticlockwise, in degrees.

  // Such a quad is copied pixel for pixel, to the nearest whole position.
  bool IsPlain() const { return angle == 0 && stretch == Vec2{1, 1}; }
  PixelRect Bounds(Vec2 bitmapSize) const;
};

namespace Compositing {

void Fill(Bitmap& target, PixelRect area, Color color);
void Blend(Bitmap& target, const Bitmap& source, int left, int top, Color tint = kWhite);

// Stays inside `clip`. `opaque` promises that the source is, which saves the blending.
void Draw(Bitmap& target, PixelRect clip, const Bitmap& source, bool opaque, const Quad& quad, Color tint);

}  // namespace Compositing
