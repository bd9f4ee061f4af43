#include "engine/draw/Box.h"

#include "engine/draw/BoxRaster.h"
#include "engine/draw/Painter.h"

namespace {

float NonNegative(float value) { return value > 0 ? value : 0; }

RasterKey KeyOf(const Gradient& gradient) { return RasterKey(gradient.from, gradient.to, gradient.radial); }

RasterKey KeyOf(const BoxStyle& style) {
  return RasterKey("box", KeyOf(style.fill), style.radius, KeyOf(style.border), style.borderWidth,
                   style.shadow.color, style.shadow.blur, style.shadow.offset);
}

bool IsFlatAndSquare(const BoxStyle& style) {
  return style.fill.from == style.fill.to && style.radius <= 0 && style.borderWidth <= 0 &&
         style.shadow.color.a <= 0;
}

// How far the shadow can reach beyond the rectangle.
float Reach(const Shadow& shadow) {
  if (!(shadow.color.a > 0)) return 0;
  return NonNegative(shadow.blur) + std::max(std::abs(shadow.offset.x), std::abs(shadow.offset.y));
}

BoxStyle InPixels(BoxStyle style, float resolution) {
  style.radius = NonNegative(style.radius * resolution);
  style.borderWidth = style.borderWidth > 0 ? std::max(1, RoundPixel(style.borderWidth * resolution)) : 0;
  style.shadow.blur = NonNegative(style.shadow.blur * resolution);
  style.shadow.offset = style.shadow.offset * resolution;
  return style;
}

}  // namespace

void Box::Draw(Painter& painter, const Placement& placement) {
  Vec2 size = placement.size;
  if (!(size.x > 0 && size.y > 0 && Fill() > 0)) return;
  const bool shortens = _fillMode == FillMode::Horizontal;
  if (shortens) size.x = std::max(size.x * Fill(), std::min({2 * _style.radius, size.y, size.x}));
  const Vec2 offset{(size.x - placement.size.x) / 2, 0};

  if (shortens && placement.angle == 0 && IsFlatAndSquare(_style)) {
    const Vec2 pixels = size * Vec2{std::abs(placement.scale.x), std::abs(placement.scale.y)};
    return painter.Fill(Rect::Around(placement.center + offset * placement.scale, pixels),
                        _style.fill.from * TintAt(placement));
  }

  const float reach = Reach(_style.shadow);
  const float resolution = Resolution(painter, placement, size + Vec2{reach, reach} * 2);
  if (resolution == 0) return;
  const int width = std::max(1, RoundPixel(size.x * resolution)),
            height = std::max(1, RoundPixel(size.y * resolution));
  const int margin = RoundPixel(std::ceil(reach * resolution));
  const BoxStyle style = InPixels(_style, resolution);
  const Raster raster{RasterKey(KeyOf(style), margin), width + 2 * margin, height + 2 * margin,
                      [&] { return RasterizeBox(style, width, height, margin); }};
  const Quad quad = placement.QuadFor(resolution, offset);
  shortens ? painter.Draw(raster, quad, TintAt(placement))
           : DrawFilled(painter, raster, quad, TintAt(placement));
}
