// A picture in memory. Pixels are 0xAARRGGBB with premultiplied alpha, so filtering leaves no dark fringes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/Geometry.h"

using Pixel = std::uint32_t;

// `rounding`, from 0 to below 1, is the threshold of a dither.
Pixel ToPixel(Color color, float rounding = 0.5f);

// Rounds to a whole pixel. Absurd values and NaN come out far off any screen, but safe to calculate with.
inline int RoundPixel(float value) {
  constexpr int kFar = 1 << 20;
  return value > -kFar ? static_cast<int>(std::floor(std::min<float>(value, kFar) + 0.5f)) : -kFar;
}

struct PixelRect {
  int left = 0, top = 0, right = 0, bottom = 0;

  static PixelRect Rounded(Rect r) {
    return {RoundPixel(r.min.x), RoundPixel(r.min.y), RoundPixel(r.max.x), RoundPixel(r.max.y)};
  }
  int Width() const { return right - left; }
  int Height() const { return bottom - top; }
  bool IsEmpty() const { return right <= left || bottom <= top; }
  PixelRect Intersect(PixelRect o) const {
    return {std::max(left, o.left), std::max(top, o.top), std::min(right, o.right),
            std::min(bottom, o.bottom)};
  }
};

class Bitmap {
 public:
  Bitmap() = default;
  Bitmap(int width, int height);  // Transparent.

  // On pixels that somebody else owns, and that its copies share.
  static Bitmap Borrowing(Pixel* pixels, int width, int height);

  int Width() const { return _width; }
  int Height() const { return _height; }
  Vec2 Size() const { return {static_cast<float>(_width), static_cast<float>(_height)}; }
  PixelRect Bounds() const { return {0, 0, _width, _height}; }
  std::size_t Bytes() const { return _pixels.size() * sizeof(Pixel); }
  bool IsEmpty() const { return _width == 0; }
  bool IsOpaque() const;

  Pixel* Row(int y) { return (_borrowed ? _borrowed : _pixels.data()) + std::ptrdiff_t{y} * _width; }
  const Pixel* Row(int y) const { return const_cast<Bitmap*>(this)->Row(y); }

  // The area, which may reach beyond the edges, at a new size: averaged if smaller, interpolated if larger.
  Bitmap Resampled(Rect area, int width, int height) const;

 private:
  int _width = 0, _height = 0;
  std::vector<Pixel> _pixels;
  Pixel* _borrowed = nullptr;
};
