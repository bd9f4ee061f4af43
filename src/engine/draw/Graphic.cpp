#include "engine/draw/Graphic.h"

#include <numbers>

#include "engine/draw/Painter.h"

namespace {

// Scales that differ only by rounding count as one.
bool IsNear(float a, float b) { return std::abs(a - b) <= std::abs(b) * 1e-4f; }

void KeepLeft(Bitmap& bitmap, float share) {
  const int kept = RoundPixel(bitmap.Width() * share);
  for (int y = 0; y < bitmap.Height(); ++y) std::fill(bitmap.Row(y) + kept, bitmap.Row(y + 1), 0);
}

void KeepSector(Bitmap& bitmap, float share) {
  const float sweep = share * 2 * std::numbers::pi_v<float>, c = std::cos(sweep), s = std::sin(sweep);
  for (int y = 0; y < bitmap.Height(); ++y) {
    for (int x = 0; x < bitmap.Width(); ++x) {
      const Vec2 p = Vec2{x + 0.5f, y + 0.5f} - bitmap.Size() / 2;
      const float pastStart = Clamp01(p.x + 0.5f), beforeEnd = Clamp01(0.5f - p.x * c - p.y * s);
      const float cover =
          share <= 0.5f ? std::max(pastStart + beforeEnd - 1, 0.f) : std::min(pastStart + beforeEnd, 1.f);
      const auto kept = static_cast<Pixel>(cover * 256);
      Pixel& pixel = bitmap.Row(y)[x];
      pixel = ((pixel & 0xff00ff) * kept >> 8 & 0xff00ff) | ((pixel >> 8 & 0xff00ff) * kept & 0xff00ff00);
    }
  }
}

}  // namespace

Quad Placement::QuadFor(float resolution, Vec2 offset) const {
  const auto stretch = [&](float axis) { return IsNear(axis, resolution) ? 1 : axis / resolution; };
  const Vec2 shift = (offset * scale).Rotated(angle);
  const float turn = std::remainder(angle, 360.f);
  return {center + Vec2{shift.x, -shift.y},
          {stretch(scale.x), stretch(scale.y)},
          std::abs(turn) < 0.01f ? 0 : turn};
}

float Graphic::Resolution(Painter& painter, const Placement& placement, Vec2 extent) {
  const Vec2 scale = placement.scale;
  const bool settled = IsNear(scale.x, _drawnScale.x) && IsNear(scale.y, _drawnScale.y);
  _drawnScale = scale;
  float resolution = std::max(std::abs(scale.x), std::abs(scale.y));
  if (!(resolution > 0)) return 0;
  if (IsNear(resolution, placement.restScale)) {
    resolution = placement.restScale;
  } else if (!settled && !painter.IsExact() && std::isfinite(scale.x + scale.y)) {
    resolution = placement.restScale;
    painter.AskForAnotherFrame();
  }
  return Painter::LimitResolution(resolution, extent);
}

void Graphic::DrawFilled(Painter& painter, const Raster& raster, const Quad& quad, Color tint) const {
  if (_fill == 1) return painter.Draw(raster, quad, tint);
  if (!(_fill > 0)) return;
  const bool radial = _fillMode == FillMode::Radial;
  const auto make = [&] {
    Bitmap bitmap = raster.make();
    radial ? KeepSector(bitmap, _fill) : KeepLeft(bitmap, _fill);
    return bitmap;
  };
  painter.Draw({RasterKey(raster.key, radial, _fill), raster.width, raster.height, make}, quad, tint);
}
