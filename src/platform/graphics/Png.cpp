#include "platform/graphics/Png.h"

#include <SDL_image.h>

#include "platform/graphics/Surface.h"

// Only PNG: a stored picture came from a server, and the decoders of other formats have no business with it.
Bitmap Png::Load(const std::string& path) {
  SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
  Bitmap bitmap = file && IMG_isPNG(file) ? TakeSurface(IMG_LoadPNG_RW(file)) : Bitmap();
  if (file) SDL_RWclose(file);
  Premultiply(bitmap);
  return bitmap;
}

bool Png::Save(const Bitmap& bitmap, const std::string& path) {
  const Surface view = OpaqueViewOf(bitmap);
  return view && IMG_SavePNG(view.get(), path.c_str()) == 0;
}
