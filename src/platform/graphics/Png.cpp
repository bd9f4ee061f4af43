#include "platform/graphics/Png.h"

#include <SDL_image.h>

#include "platform/graphics/Surface.h"

Bitmap Png::Load(const std::string& path) {
  Bitmap bitmap = TakeSurface(IMG_Load(path.c_str()));
  Premultiply(bitmap);
  return bitmap;
}

bool Png::Save(const Bitmap& bitmap, const std::string& path) {
  const Surface view = OpaqueViewOf(bitmap);
  return view && IMG_SavePNG(view.get(), path.c_str()) == 0;
}
