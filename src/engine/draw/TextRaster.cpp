/*
 * Draws a laid-out text by moving a pen along each line, then sets the result over its shadow.
 * Letters come from cached masters and emoji from sprites, and both are scaled into place by
 * Stamp. The layout is read in ems and multiplied by `em`, so a text can be drawn at another size
 * than it was laid out for.
 */
#include "engine/draw/TextRaster.h"

#include "engine/draw/Sprites.h"
#include "platform/graphics/Fonts.h"

namespace {

constexpr std::size_t kMasterBudget = 2 << 20;
constexpr float kShadowDrop = 0.07f;  // In ems.

struct Master : Fonts::Glyph {
  std::size_t Bytes() const { return bitmap.Bytes(); }
};

// Averaging a letter down from a few times its size gives its true coverage at any size and position.
int MasterSize(float em) {
  // Doubling lets nearby font sizes share a master: an `em` of 20 asks for 60 and gets 64, and
  // from 171 up it is 512.
  int size = 32;
  while (size < em * 3 && size < 512) size *= 2;
  return size;
}

void Stamp(Bitmap& target, const Bitmap& source, Vec2 corner, float scale, Color tint) {
  const Vec2 end = corner + source.Size() * scale;
  const Vec2 from{std::floor(corner.x), std::floor(corner.y)}, to{std::ceil(end.x), std::ceil(end.y)};
  const PixelRect place = PixelRect::Rounded({from, to});
  if (source.IsEmpty() || place.Intersect(target.Bounds()).IsEmpty()) return;
  // The whole-pixel box seen from the source, which preserves the fraction of the position. A
  // corner at 10.3 with a scale of 0.5 starts the area at (10 - 10.3) / 0.5 = -0.6.
  const Rect area{(from - corner) / scale, (to - corner) / scale};
  Compositing::Blend(target, source.Resampled(area, place.Width(), place.Height()), place.left, place.top,
                     tint);
}

void DrawLetter(Bitmap& target, char32_t letter, Vec2 pen, float em, Color color) {
  static RasterCache<Master> masters;
  // Trimming comes before Get, so that it cannot drop the master that the reference below points
  // to.
  masters.Trim(kMasterBudget);
  const int size = MasterSize(em);
  const Master& master =
      masters.Get(RasterKey(letter, size), [&] { return Master{Fonts::RenderLetter(letter, size)}; });
  Stamp(target, master.bitmap, pen + master.corner * (em / size), em / size, color);
}

void DrawEmoji(Bitmap& target, const Sprite& emoji, Vec2 pen, float em) {
  const Bitmap& source = Sprites::Source(emoji);
  if (source.IsEmpty()) return;
  // The longer side fills the emoji's width, and the proportions are kept.
  const float scale = TextLayout::kEmojiWidth * em / std::max(source.Width(), source.Height());
  const Vec2 center = pen + Vec2{TextLayout::kEmojiWidth, -Fonts::kCapHeight} * (em / 2);
  Stamp(target, source, center - source.Size() * (scale / 2), scale, kWhite);
}

}  // namespace

Bitmap RasterizeText(const TextLayout& layout, const TextStyle& style, float em, int width, int height) {
  Bitmap bitmap(width, height);
  const Vec2 block = layout.Size() / layout.fontSize;
  const Vec2 corner = (bitmap.Size() - block * em) / 2;
  // The share of the spare width that goes to the left of a line. In a block of 10 ems, a line of
  // 6 starts at 0, 2 or 4.
  const float indent = style.align == Align::Left ? 0 : style.align == Align::Center ? 0.5f : 1;

  // Capitals and digits are centred in their line, which is what the eye takes for the middle.
  float baseline = (TextLayout::kLineHeight + Fonts::kCapHeight) / 2;
  for (const auto& line : layout.lines) {
    Vec2 pen{corner.x + (block.x - line.width) * indent * em, std::round(corner.y + baseline * em)};
    for (std::size_t i = line.begin; i < line.end; ++i) {
      const auto& symbol = layout.symbols[i];
      if (!symbol.letter) {
        DrawEmoji(bitmap, symbol.emoji, pen, em);
      } else if (symbol.letter != ' ') {
        DrawLetter(bitmap, symbol.letter, pen, em, symbol.color.value_or(style.color));
      }
      pen.x += symbol.advance * em;
    }
    baseline += TextLayout::kLineHeight;
  }
  if (!(style.shadow.a > 0)) return bitmap;

  Bitmap silhouette = bitmap, shadowed(width, height);
  // Copies the top byte of each pixel into all four, so 0x80402010 becomes 0x80808080. The shape
  // then has no colour of its own, and the shadow's tint decides.
  std::for_each(silhouette.Row(0), silhouette.Row(height),
                [](Pixel& pixel) { pixel = (pixel >> 24) * 0x01010101; });
  // At an `em` of 5 the drop is 0.35 pixels; without the minimum of 1 the shadow would lie
  // straight beneath the letters.
  Compositing::Blend(shadowed, silhouette, 0, std::max(1, RoundPixel(kShadowDrop * em)), style.shadow);
  Compositing::Blend(shadowed, bitmap, 0, 0);
  return shadowed;
}
