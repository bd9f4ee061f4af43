// The largest picture that the game decodes: none larger can be drawn, as no renderer takes a larger texture.
// The largest shipped art (1120 wide, 640 high, 409,600 pixels) lies well inside.
#pragma once

#include <cstdint>

namespace PictureLimits {

inline constexpr int kMaxSide = 8000;
inline constexpr std::int64_t kMaxPixels = 3840 * 2400;

constexpr bool Fits(std::int64_t width, std::int64_t height) {
  return width > 0 && height > 0 && width <= kMaxSide && height <= kMaxSide && width * height <= kMaxPixels;
}

}  // namespace PictureLimits
