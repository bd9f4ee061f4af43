// Between bitmaps and SDL's surfaces, for this folder only.
#pragma once

#include <SDL.h>

#include <memory>

#include "platform/graphics/Bitmap.h"

using Surface = std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)>;

Surface OpaqueViewOf(const Bitmap& bitmap);  // Shares its pixels.

// Frees the surface; null gives an empty bitmap. The channels are copied as they are.
Bitmap TakeSurface(SDL_Surface* surface);
void Premultiply(Bitmap& bitmap);
