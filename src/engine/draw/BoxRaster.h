// The pixels of a Box, from its distance field.
#pragma once

#include "engine/draw/Box.h"
#include "platform/graphics/Bitmap.h"

// The style's lengths are in pixels. `margin` is added on every side, for the shadow.
Bitmap RasterizeBox(const BoxStyle& style, int width, int height, int margin);
