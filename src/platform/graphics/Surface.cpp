/*
 * Converts between bitmaps and SDL surfaces, and turns straight alpha into premultiplied.
 */
#include "platform/graphics/Surface.h"

// The surface does not own the pixels, so the bitmap must outlive it. Its format has no alpha, so
// SDL ignores that byte.
Surface OpaqueViewOf(const Bitmap& bitmap) {
  return {
      SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(bitmap.Row(0)), bitmap.Width(), bitmap.Height(),
                                         32, bitmap.Width() * sizeof(Pixel), SDL_PIXELFORMAT_RGB888),
      SDL_FreeSurface};
}

Bitmap TakeSurface(SDL_Surface* surface) {
  Surface owned(surface, SDL_FreeSurface);
  if (owned && owned->format->format != SDL_PIXELFORMAT_ARGB8888)
    owned.reset(SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0));
  if (!owned) return {};
  Bitmap bitmap(owned->w, owned->h);
  // Row by row, as a surface may pad its rows.
  for (int y = 0; y < bitmap.Height(); ++y)
    SDL_memcpy(bitmap.Row(y), static_cast<char*>(owned->pixels) + y * owned->pitch, owned->w * sizeof(Pixel));
  return bitmap;
}

void Premultiply(Bitmap& bitmap) {
  std::for_each(bitmap.Row(0), bitmap.Row(bitmap.Height()), [](Pixel& pixel) {
    const Pixel alpha = pixel >> 24;
    if (alpha == 255) return;
    // Adding 127 rounds to the nearest: 201 at alpha 128 becomes 25855 / 255 = 101.
    const auto channel = [&](int shift) { return ((pixel >> shift & 255) * alpha + 127) / 255 << shift; };
    pixel = alpha << 24 | channel(16) | channel(8) | channel(0);
  });
}
