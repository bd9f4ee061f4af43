#include "engine/draw/Sprites.h"

#include "engine/draw/Utf8.h"
#include "platform/Console.h"
#include "platform/Files.h"
#include "platform/graphics/Fonts.h"
#include "platform/graphics/Png.h"

namespace {

constexpr std::size_t kSourceBudget = 4 << 20, kMaxEmojiBytes = 64;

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

Bitmap Load(const Sprite& sprite) {
  if (IsEmoji(sprite)) return Fonts::RenderEmoji(sprite);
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

const Bitmap& Sprites::Source(const Sprite& sprite) {
  static RasterCache<Bitmap> sources;
  sources.Trim(kSourceBudget);
  return sources.Get(RasterKey(sprite), [&] { return Load(sprite); });
}

Raster Sprites::Stretched(const Sprite& sprite, Vec2 pixels) {
  const int width = std::max(1, RoundPixel(pixels.x)), height = std::max(1, RoundPixel(pixels.y));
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
