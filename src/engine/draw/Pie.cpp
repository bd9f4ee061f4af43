/*
 * Computes the whole disc pixel by pixel, in one raster whose key covers the colours and the
 * spoke's width in pixels. Draw turns away an empty list of sectors before Rasterize, which
 * divides by their number.
 */
#include "engine/draw/Pie.h"

#include <numbers>

#include "engine/draw/Painter.h"

void Pie::Draw(Painter& painter, const Placement& placement) {
  const float diameter = std::min(placement.size.x, placement.size.y);
  if (_sectors.empty() || !(diameter > 0)) return;
  const float resolution = Resolution(painter, placement, {diameter, diameter});
  if (resolution == 0) return;

  const int size = std::max(1, RoundPixel(diameter * resolution));
  const float spokeWidth = _spokeWidth * resolution;
  RasterKey key("pie", _spoke, spokeWidth);
  for (const Gradient& sector : _sectors) key = RasterKey(key, sector.from, sector.to);
  const Raster raster{key, size, size, [&] { return Rasterize(size, spokeWidth); }};
  DrawFilled(painter, raster, placement.QuadFor(resolution), TintAt(placement));
}

Bitmap Pie::Rasterize(int size, float spokeWidth) const {
  constexpr float kTurn = 2 * std::numbers::pi_v<float>;
  const std::size_t count = _sectors.size();
  const float radius = size / 2.f, sweep = kTurn / count;

  Bitmap bitmap(size, size);
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      const Vec2 p{x + 0.5f - radius, radius - y - 0.5f};
      // Softens the rim over one pixel: with a radius of 10, cover falls from 1 at 9.5 to 0 at
      // 10.5.
      const float distance = p.Length(), cover = Clamp01(radius - distance + 0.5f);
      if (cover == 0) continue;

      // Swapping x and y measures clockwise from the top; the added turn keeps it positive for the
      // cast. With four sectors, a pixel due right gives 1 + 4 + 0.5 = 5.5: sector 5 % 4 = 1, at
      // its middle.
      const float place = (std::atan2(p.x, p.y) + kTurn) / sweep + 0.5f, within = place - std::floor(place);
      const Gradient& sector = _sectors[static_cast<std::size_t>(place) % count];
      Color color = Lerp(sector.from, sector.to, Clamp01(distance / radius));
      // An arc length in pixels, so spokes keep their width out to the rim.
      const float toSpoke = std::min(within, 1 - within) * sweep * distance;
      // A lone sector would otherwise get a spoke where it meets itself, at the bottom.
      if (count > 1) color = Lerp(color, _spoke, Clamp01(spokeWidth / 2 - toSpoke + 0.5f));
      bitmap.Row(y)[x] = ToPixel(color.WithAlpha(color.a * cover));
    }
  }
  return bitmap;
}
