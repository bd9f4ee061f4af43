/*
 * Runs a frame from Begin through the drawing calls to Present, turning rasters into cached
 * textures on the way. Begin must come first: it opens the renderer if none was given, resets the
 * clip and trims the cache. Trimming waits for Begin because textures taken from the cache hold
 * only until the next trim.
 */
#include "engine/draw/Painter.h"

#include "engine/draw/Sprites.h"
#include "platform/Device.h"
#include "platform/graphics/PictureLimits.h"
#include "platform/graphics/Png.h"

namespace {

constexpr std::size_t kCachedScreens = 5;
constexpr float kMaxSide = PictureLimits::kMaxSide, kMaxArea = PictureLimits::kMaxPixels;

}  // namespace

void Painter::Begin(bool exact) {
  if (!_renderer) _renderer = Renderer::Open();
  _exact = exact;
  _wantsAnotherFrame = false;
  // Set before the trim, since the budget depends on the screen's size.
  _clip = _screen = PixelRect::Rounded({{}, Device::ScreenSize()});
  _cache.Trim(CacheBudget());
  Sprites::Trim();
  _renderer->Begin(_screen.Width(), _screen.Height());
}

// Replaces the previous clip instead of narrowing it.
void Painter::SetClip(Rect pixels) { _clip = PixelRect::Rounded(pixels).Intersect(_screen); }

void Painter::Present() { _renderer->Present(); }

bool Painter::SavePng(const std::string& path) { return _renderer && Png::Save(ReadBack(), path); }

void Painter::Fill(Rect pixels, Color color) {
  const PixelRect area = PixelRect::Rounded(pixels).Intersect(_clip);
  if (color.a > 0 && !area.IsEmpty()) _renderer->Fill(area, color);
}

void Painter::Draw(const Raster& raster, const Quad& quad, Color tint) {
  if (!(tint.a > 0) || raster.width <= 0 || raster.height <= 0 || quad.stretch.x * quad.stretch.y == 0)
    return;
  // Tested before the cache is asked, so that a picture out of sight is never made.
  if (quad.Bounds(Vec2(raster.width, raster.height)).Intersect(_clip).IsEmpty()) return;
  // The size joins the key here, so callers' keys can leave it out.
  _renderer->Draw(_cache.Get(RasterKey(raster.key, raster.width, raster.height), raster.make), quad, tint,
                  _clip);
}

void Painter::Tile(const Raster& raster, Rect pixels, Color tint) {
  const PixelRect whole = PixelRect::Rounded(pixels), outerClip = _clip;
  const int width = raster.width, height = raster.height;
  if (width <= 0 || height <= 0) return;
  _clip = whole.Intersect(_clip);
  // Starts at the first tile that reaches into the clip, still on the grid of the whole area: with
  // left edges at 10 and 85 and a width of 30, 85 - 75 % 30 = 70.
  for (int y = _clip.top - (_clip.top - whole.top) % height; y < _clip.bottom; y += height)
    for (int x = _clip.left - (_clip.left - whole.left) % width; x < _clip.right; x += width)
      Draw(raster, {Vec2(x, y) + Vec2(width, height) / 2}, tint);
  _clip = outerClip;
}

float Painter::LimitResolution(float pixelsPerUnit, Vec2 size) {
  // Returns 0 for a size or scale that is zero, negative or NaN, which callers take as nothing to
  // draw.
  if (!(size.x > 0 && size.y > 0 && pixelsPerUnit > 0) || !std::isfinite(size.x * size.y)) return 0;
  return std::min(
      {pixelsPerUnit, kMaxSide / std::max(size.x, size.y), std::sqrt(kMaxArea / (size.x * size.y))});
}

std::size_t Painter::CacheBudget() const {
  return kCachedScreens * sizeof(Pixel) * _screen.Width() * _screen.Height();
}
