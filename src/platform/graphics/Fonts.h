// The text font and the colour emoji font, each opened on first use. Lengths are in ems, so that a layout
// is the same on every screen.
#pragma once

#include <string>

#include "platform/graphics/Bitmap.h"

namespace Fonts {

inline constexpr float kCapHeight = 0.7f;

bool HasLetter(char32_t letter);
float Advance(char32_t letter, char32_t next);  // Kerned against `next`, which may be 0.

struct Glyph {
  Bitmap bitmap;  // White.
  Vec2 corner;    // Its top left, in pixels from the pen on the baseline.
};
Glyph RenderLetter(char32_t letter, int pixelsPerEm);

bool HasEmoji(char32_t first);
Bitmap RenderEmoji(const std::string& utf8);  // At the font's only size, 136 by 128.

}  // namespace Fonts
