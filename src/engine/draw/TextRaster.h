// The pixels of a text. Letters keep their exact horizontal positions; baselines lie on whole pixels.
#pragma once

#include "engine/draw/TextLayout.h"
#include "platform/graphics/Bitmap.h"

// `em` is the font size in pixels. The lines are centred in the bitmap, as a block.
Bitmap RasterizeText(const TextLayout& layout, const TextStyle& style, float em, int width, int height);
