#include "engine/draw/BoxRaster.h"

#include <array>

namespace {

struct Shape {
  Vec2 half;
  float radius;

  // From the outline; negative inside.
  float Distance(Vec2 p) const {
    const float x = std::abs(p.x) - half.x + radius, y = std::abs(p.y) - half.y + radius;
    return (x > 0 && y > 0 ? std::sqrt(x * x + y * y) : std::max(x, y)) - radius;
  }
};

// A gradient across a shape, dithered so that wide dark ones show no bands.
class Ramp {
 public:
  Ramp(const Gradient& gradient, const Shape& shape) : _radial(gradient.radial) {
    // A radial gradient ends at the corners of a square shape and at the rim of a round one.
    const float rim = _radial ? Lerp(1.414f, 1, shape.radius / std::min(shape.half.x, shape.half.y)) : 1;
    _perPixel = {1 / (shape.half.x * rim), 1 / (shape.half.y * rim)};

    // A clear end fades out without darkening, whatever its colour.
    const Color from = gradient.from.a > 0 ? gradient.from : gradient.to.WithAlpha(0);
    const Color to = gradient.to.a > 0 ? gradient.to : from.WithAlpha(0);
    constexpr float kThresholds[] = {0.125f, 0.625f, 0.875f, 0.375f};
    for (int step = 0; step <= kSteps; ++step)
      for (int cell = 0; cell < 4; ++cell)
        _pixels[step * 4 + cell] =
            ToPixel(Lerp(from, to, float(step) / kSteps), from == to ? 0.5f : kThresholds[cell]);
  }

  Pixel At(Vec2 p, int x, int y) const {
    const float t = _radial ? (p * _perPixel).Length() : p.y * _perPixel.y / 2 + 0.5f;
    return _pixels[static_cast<int>(Clamp01(t) * kSteps) * 4 + (y & 1) * 2 + (x & 1)];
  }

 private:
  static constexpr int kSteps = 255;

  std::array<Pixel, (kSteps + 1) * 4> _pixels;
  Vec2 _perPixel;
  bool _radial;
};

Pixel Scaled(Pixel pixel, Pixel outOf256) {
  return ((pixel & 0xff00ff) * outOf256 >> 8 & 0xff00ff) | ((pixel >> 8 & 0xff00ff) * outOf256 & 0xff00ff00);
}

Pixel Mixed(Pixel a, Pixel b, float shareOfB) {
  const auto share = static_cast<Pixel>(shareOfB * 256);
  const auto mix = [&](Pixel x, Pixel y) { return (x & 0xff00ff) * (256 - share) + (y & 0xff00ff) * share; };
  return (mix(a, b) >> 8 & 0xff00ff) | (mix(a >> 8, b >> 8) & 0xff00ff00);
}

Pixel Over(Pixel top, Pixel under) { return top + Scaled(under, 256 - (top >> 24)); }

}  // namespace

Bitmap RasterizeBox(const BoxStyle& style, int width, int height, int margin) {
  Bitmap bitmap(width + 2 * margin, height + 2 * margin);
  const Vec2 half = Vec2(width, height) / 2, origin = Vec2{0.5f, 0.5f} - bitmap.Size() / 2;
  const Shape shape{half, std::min({style.radius, half.x, half.y})};
  const Ramp fill(style.fill, shape), border(style.border, shape);
  const float borderWidth = style.borderWidth, blur = std::max(style.shadow.blur, 0.5f);
  const Pixel shadowColor = margin > 0 ? ToPixel(style.shadow.color) : 0;
  const Vec2 shadowOffset{style.shadow.offset.x, -style.shadow.offset.y};

  const auto shadowAt = [&](Vec2 p) -> Pixel {
    const float t = 0.5f - shape.Distance(p - shadowOffset) / (2 * blur);
    if (!(t > 0)) return 0;
    return t >= 1 ? shadowColor : Scaled(shadowColor, static_cast<Pixel>(t * t * (3 - 2 * t) * 256));
  };

  for (int y = 0; y < bitmap.Height(); ++y) {
    Pixel* row = bitmap.Row(y);
    for (int x = 0, end = bitmap.Width(); x < end; ++x) {
      const Vec2 p = origin + Vec2(x, y);
      const float distance = shape.Distance(p);
      if (distance >= 0.5f) {
        row[x] = shadowAt(p);
        continue;
      }
      Pixel pixel = fill.At(p, x, y);
      if (borderWidth > 0 && distance > -borderWidth - 0.5f)
        pixel = Mixed(pixel, Over(border.At(p, x, y), pixel), Clamp01(distance + borderWidth + 0.5f));
      row[x] = distance > -0.5f ? Mixed(pixel, shadowAt(p), distance + 0.5f) : pixel;
    }
  }
  return bitmap;
}
