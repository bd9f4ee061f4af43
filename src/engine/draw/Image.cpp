/*
 * Picks a resolution, builds a raster (a key, a pixel size and a function that makes it) and hands
 * it to the painter. Cover and Sliced start from the stretched raster and replace its key and
 * function. Tiles skip the fill and go straight to the painter. The functions set in Draw refer to
 * its locals, so they must run before it returns.
 */
#include "engine/draw/Image.h"

#include <array>

#include "engine/draw/Sprites.h"

namespace {

constexpr float kMinTilePixels = 8;

// Keeps the largest centred part that has the target's proportions: for 200 by 100 into 50 by 50,
// min(4, 2) = 2 keeps the middle 100 by 100.
Bitmap Covering(const Bitmap& source, int width, int height) {
  const Vec2 size(width, height), natural = source.Size();
  const Vec2 shown = size * std::min(natural.x / size.x, natural.y / size.y);
  return source.Resampled(Rect::Around(natural / 2, shown), width, height);
}

Bitmap Sliced(const Bitmap& source, int width, int height, float sourceBorder, float border) {
  const auto cuts = [](int length, float edge) {
    // At least one pixel stays between the edges: a length of 10 keeps at most 4 a side, cut at 0,
    // 4, 6 and 10.
    const int kept = std::max(0, std::min(RoundPixel(edge), (length - 1) / 2));
    return std::array{0, kept, length - kept, length};
  };
  const auto fromX = cuts(source.Width(), sourceBorder), fromY = cuts(source.Height(), sourceBorder);
  const auto toX = cuts(width, border), toY = cuts(height, border);
  Bitmap result(width, height);
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 3; ++x) {
      const Rect area{Vec2(fromX[x], fromY[y]), Vec2(fromX[x + 1], fromY[y + 1])};
      Compositing::Blend(result, source.Resampled(area, toX[x + 1] - toX[x], toY[y + 1] - toY[y]), toX[x],
                         toY[y]);
    }
  }
  return result;
}

// Tiles have the art's nominal size, and do not turn with their node.
void DrawTiled(Painter& painter, const Placement& placement, const Sprite& sprite, Color tint) {
  const Vec2 scale{std::abs(placement.scale.x), std::abs(placement.scale.y)};
  const Vec2 nominal = Sprites::PixelSize(sprite) / Sprites::kPixelsPerUnit;
  const Vec2 tile = nominal * Painter::LimitResolution(std::max(scale.x, scale.y), nominal);
  // The floor on a tile's size bounds the number of draws when the node is scaled down to almost
  // nothing.
  painter.Tile(
      Sprites::Stretched(sprite, {std::max(tile.x, kMinTilePixels), std::max(tile.y, kMinTilePixels)}),
      Rect::Around(placement.center, placement.size * scale), tint);
}

}  // namespace

bool Image::Exists(const Sprite& sprite) { return Sprites::Exists(sprite); }

void Image::Draw(Painter& painter, const Placement& placement) {
  if (Sprites::PixelSize(_sprite) == Vec2{}) return;
  if (_fit == Fit::Tile) return DrawTiled(painter, placement, _sprite, TintAt(placement));

  const float resolution = Resolution(painter, placement, placement.size);
  if (resolution == 0) return;
  const Vec2 pixels = placement.size * resolution;
  Raster raster =
      _fit == Fit::Contain ? Sprites::Contained(_sprite, pixels) : Sprites::Stretched(_sprite, pixels);
  if (_fit == Fit::Cover) {
    raster.key = RasterKey(raster.key, "cover");
    raster.make = [&] { return Covering(Sprites::Source(_sprite), raster.width, raster.height); };
  } else if (_fit == Fit::Sliced) {
    // Equal pixel sizes can need different edges: 100 units at 2 and 200 units at 1 are both 200
    // pixels, but a border of 10 takes 20 or 10 of them.
    raster.key = RasterKey(raster.key, _border, resolution);
    raster.make = [&] {
      return Sliced(Sprites::Source(_sprite), raster.width, raster.height, _border * Sprites::kPixelsPerUnit,
                    _border * resolution);
    };
  }
  DrawFilled(painter, raster, placement.QuadFor(resolution), TintAt(placement));
}
