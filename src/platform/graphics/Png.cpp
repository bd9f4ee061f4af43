#include "platform/graphics/Png.h"

#include <SDL_image.h>

#include <fmt/core.h>

#include <cstdint>
#include <string_view>

#include "platform/Console.h"
#include "platform/graphics/PictureLimits.h"
#include "platform/graphics/Surface.h"
#include "platform/storage/Disk.h"

namespace {

constexpr std::string_view kSignature = "\x89PNG\r\n\x1a\n";

std::uint32_t BigEndian(std::string_view bytes, std::size_t at) {
  std::uint32_t value = 0;
  for (std::size_t i = at; i < at + 4; ++i) value = value << 8 | static_cast<unsigned char>(bytes[i]);
  return value;
}

// Its chunks lie inside the file up to the last one. The image library reads on past the end of a file that
// was cut short, without end.
bool IsWhole(std::string_view png) {
  if (!png.starts_with(kSignature)) return false;
  for (std::size_t at = kSignature.size(); png.size() - at >= 12;) {
    const std::uint32_t length = BigEndian(png, at);
    if (length > png.size() - at - 12) return false;
    const std::string_view type = png.substr(at + 4, 4);
    if (at == kSignature.size() && type != "IHDR") return false;
    if (type == "IEND") return true;
    at += 12 + length;
  }
  return false;
}

// A whole file has its header first. The decoder would take whatever size it gives, up to its own limit of
// a million pixels a side, and run out of memory long before it.
bool FitsTheGame(std::string_view png, const std::string& path) {
  const std::uint32_t length = BigEndian(png, kSignature.size());
  if (length < 13) return false;
  const std::uint32_t width = BigEndian(png, 16), height = BigEndian(png, 20);
  if (PictureLimits::Fits(width, height)) return true;
  Console::Warning(fmt::format("{} is refused: the game draws no picture of {}×{}", path, width, height));
  return false;
}

}  // namespace

// Only PNG: a stored picture came from a server, and the decoders of other formats have no business with it.
Bitmap Png::Load(const std::string& path, const std::function<void()>& beforeDecoding) {
  const auto content = Disk::Read(path);
  if (!content || content->size() > INT32_MAX || !IsWhole(*content) || !FitsTheGame(*content, path))
    return {};
  if (beforeDecoding) beforeDecoding();
  SDL_RWops* file = SDL_RWFromConstMem(content->data(), static_cast<int>(content->size()));
  Bitmap bitmap = TakeSurface(file ? IMG_LoadPNG_RW(file) : nullptr);
  if (file) SDL_RWclose(file);
  Premultiply(bitmap);
  return bitmap;
}

bool Png::Save(const Bitmap& bitmap, const std::string& path) {
  const Surface view = OpaqueViewOf(bitmap);
  return view && IMG_SavePNG(view.get(), path.c_str()) == 0;
}
