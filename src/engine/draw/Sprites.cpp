#include "engine/draw/Sprites.h"

#include <unordered_set>

#include "engine/draw/Utf8.h"
#include "platform/Console.h"
#include "platform/Files.h"
#include "platform/graphics/Fonts.h"
#include "platform/graphics/Png.h"

namespace {

constexpr std::size_t kSourceBudget = 4 << 20, kMaxEmojiBytes = 64;
constexpr std::size_t kMaxUndrawnBytes = 16 * kSourceBudget;  // Where no frame is drawn to trim them.

RasterCache<Bitmap>& Sources() {
  static RasterCache<Bitmap> sources;
  return sources;
}

bool IsEmoji(const Sprite& sprite) {
  if (sprite.empty() || sprite.size() > kMaxEmojiBytes) return false;
  const bool keycap = sprite.ends_with("\u20e3");
  std::string_view rest = sprite;
  const char32_t first = Utf8::Take(rest);
  return (first >= 0x80 || keycap) && Fonts::HasEmoji(first);
}

// Empty when there is no such picture.
std::string PathOf(const Sprite& sprite) {
  if (sprite.starts_with(kStoredSprite)) {
    const auto name = sprite.substr(kStoredSprite.size());
    return Files::Exists(name) ? Files::PathOf(name) : "";
  }
  const auto asset = "art/" + sprite + ".png";
  return Files::AssetExists(asset) ? Files::AssetPath(asset) : "";
}

Bitmap Reduced(Bitmap bitmap) {
  const double pixels = static_cast<double>(bitmap.Width()) * bitmap.Height();
  if (pixels <= Sprites::kMaxStoredPixels) return bitmap;
  const double scale = std::sqrt(Sprites::kMaxStoredPixels / pixels);
  const int width = std::max(1, static_cast<int>(bitmap.Width() * scale));
  const int height = std::max(1, static_cast<int>(bitmap.Height() * scale));
  // Every step-th pixel first, keeping two for each one made: averaging them all costs far more than it
  // shows.
  if (const int step = static_cast<int>(0.5 / scale); step > 1) {
    Bitmap sparse((bitmap.Width() + step - 1) / step, (bitmap.Height() + step - 1) / step);
    for (int y = 0; y < sparse.Height(); ++y) {
      const Pixel* in = bitmap.Row(y * step);
      for (Pixel *out = sparse.Row(y), *end = sparse.Row(y + 1); out != end; in += step) *out++ = *in;
    }
    bitmap = std::move(sparse);
  }
  return bitmap.Resampled({{}, bitmap.Size()}, width, height);
}

// The mark is on disk before the decoder starts, so that a start after a crash inside it can tell.
Bitmap LoadStored(const std::string& name) {
  if (!Files::Exists(name)) return {};
  const std::string mark = Sprites::DecodingMark(name);
  bool marked = false;
  Bitmap bitmap = Png::Load(Files::PathOf(name), [&] { marked = Files::WriteNow(mark, ""); });
  if (marked) Files::Delete(mark);
  return Reduced(std::move(bitmap));
}

Bitmap Load(const Sprite& sprite) {
  // A stored picture that was refused stays so for the run: reading it again would only be refused again.
  static std::unordered_set<Sprite> refused;
  if (IsEmoji(sprite)) return Fonts::RenderEmoji(sprite);
  if (sprite.starts_with(kStoredSprite)) {
    if (refused.contains(sprite)) return {};
    Bitmap bitmap = LoadStored(sprite.substr(kStoredSprite.size()));
    if (bitmap.IsEmpty()) refused.insert(sprite);
    return bitmap;
  }
  const auto path = PathOf(sprite);
  return path.empty() ? Bitmap() : Png::Load(path);
}

}  // namespace

// A stored picture came from a server, so it counts only once it decodes.
bool Sprites::Exists(const Sprite& sprite) {
  if (sprite.starts_with(kStoredSprite)) return !PathOf(sprite).empty() && Source(sprite).Size() != Vec2{};
  return IsEmoji(sprite) || !PathOf(sprite).empty();
}

Vec2 Sprites::PixelSize(const Sprite& sprite) {
  static std::unordered_map<Sprite, Vec2> sizes;
  const auto [known, isNew] = sizes.try_emplace(sprite);
  if (isNew && !sprite.empty()) {
    known->second = Source(sprite).Size();
    if (known->second == Vec2{}) Console::Fault("Missing sprite: " + sprite);
  }
  return known->second;
}

std::string Sprites::DecodingMark(std::string_view name) { return std::string(name) + ".decoding"; }

const Bitmap& Sprites::Source(const Sprite& sprite) {
  if (Sources().Bytes() > kMaxUndrawnBytes) Trim();
  return Sources().Get(RasterKey(sprite), [&] { return Load(sprite); });
}

void Sprites::Trim() { Sources().Trim(kSourceBudget); }

Raster Sprites::Stretched(const Sprite& sprite, Vec2 pixels) {
  const int width = std::max(1, RoundPixel(pixels.x)), height = std::max(1, RoundPixel(pixels.y));
  Sources().Touch(RasterKey(sprite));  // In use, whether or not its raster is cached.
  return {RasterKey("sprite", sprite), width, height, [&sprite, width, height] {
            const Bitmap& source = Source(sprite);
            return source.Resampled({{}, source.Size()}, width, height);
          }};
}

Raster Sprites::Contained(const Sprite& sprite, Vec2 room) {
  const Vec2 natural = PixelSize(sprite);
  if (natural == Vec2{}) return {RasterKey(), 0, 0};
  return Stretched(sprite, natural * std::min(room.x / natural.x, room.y / natural.y));
}
