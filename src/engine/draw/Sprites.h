// The source pictures behind sprite names, loaded on first use. A missing one is a fault, once, and is empty.
#pragma once

#include "engine/draw/Image.h"
#include "engine/draw/Painter.h"

namespace Sprites {

inline constexpr float kPixelsPerUnit = 2;  // Art is baked at twice its nominal size.
// A stored picture stands in for a small piece of art, such as a table's disc or an emoji, which even a 4K
// screen draws smaller than this. A larger one is reduced once, as it is decoded, so that keeping it in use
// costs at most a megabyte.
inline constexpr double kMaxStoredPixels = 512 * 512;

bool Exists(const Sprite& sprite);
Vec2 PixelSize(const Sprite& sprite);
const Bitmap& Source(const Sprite& sprite);  // Holds until the next call.

// Once a frame, before drawing: drops the decoded pictures beyond the budget that no frame since the last
// Trim has drawn, so that one in use is decoded once whatever the budget.
void Trim();

// The file in the data directory that stands while a stored picture is being decoded.
std::string DecodingMark(std::string_view name);

// The whole picture at a size in pixels, or its largest size inside `room`. They refer to `sprite`.
Raster Stretched(const Sprite& sprite, Vec2 pixels);
Raster Contained(const Sprite& sprite, Vec2 room);

}  // namespace Sprites
