/*
 * Measures text and rasterises letters and colour emoji through SDL_ttf. Fonts live in
 * function-local statics, the text fonts one for each face and size. Widths are measured at a size
 * of 1000 and divided by it, which gives ems, while letters are rendered at the size asked for.
 * Both kinds of picture leave here premultiplied. A font that did not open is a null pointer,
 * which the functions turn into a zero width, false or an empty result.
 */
#include "platform/graphics/Fonts.h"

#include <SDL_ttf.h>

#include <map>
#include <unordered_map>

#include "platform/Console.h"
#include "platform/Files.h"
#include "platform/graphics/Surface.h"

namespace {

constexpr int kMeasuringSize = 1000;
constexpr std::size_t kMaxKerningPairs = 20000;
constexpr SDL_Color kInk{255, 255, 255, 255};

class Font {
 public:
  // TTF_Init counts its calls, so with one TTF_Quit for each Font the library stays up until the
  // last of them is gone.
  Font(const char* asset, int size) {
    TTF_Init();
    _font = TTF_OpenFont(Files::AssetPath(asset).c_str(), size);
    if (_font) {
      TTF_SetFontHinting(_font, TTF_HINTING_NONE);
    } else {
      Console::Fault(std::string("Missing font: ") + asset);
    }
  }
  // A copy would close the same TTF_Font twice.
  Font(const Font&) = delete;
  ~Font() {
    // The font must go before TTF_Quit, which may shut down the library that it belongs to.
    if (_font) TTF_CloseFont(_font);
    TTF_Quit();
  }

  TTF_Font* Get() const { return _font; }

 private:
  TTF_Font* _font;
};

// Quicksand has Latin letters only, and players write their names in others too.
bool NeedsFallback(char32_t letter) { return letter >= U'\u0370' && letter < U'\u0590'; }

TTF_Font* TextFont(char32_t letter, int size) {
  static std::map<std::pair<bool, int>, Font> fonts;
  const char* asset = NeedsFallback(letter) ? "fonts/DejaVuSans-Bold.ttf" : "fonts/Quicksand-Bold.ttf";
  // Builds the Font in place, as it cannot be copied, and only for a new key. A font that failed
  // to open keeps its entry too, so its fault is reported once for each size.
  return fonts.try_emplace({NeedsFallback(letter), size}, asset, size).first->second.Get();
}

TTF_Font* EmojiFont() {
  static const Font font("fonts/NotoColorEmoji.ttf", 109);
  return font.Get();
}

// The spaces keep overhanging strokes out of the measure.
int WidthBetweenSpaces(char32_t inFontOf, char32_t first, char32_t second) {
  // Room for two spaces, two letters and the closing zero. A letter of 0 is left out.
  Uint16 text[5] = {' '}, *end = text + 1;
  for (char32_t letter : {first, second})
    if (letter) *end++ = letter;
  *end = ' ';
  int width = 0;
  if (TTF_Font* font = TextFont(inFontOf, kMeasuringSize)) TTF_SizeUNICODE(font, text, &width, nullptr);
  return width;
}

// Cuts away the fully transparent margin and moves `corner` by as much, so that the ink stays
// where it was.
Bitmap Cropped(const Bitmap& bitmap, Vec2& corner) {
  // Starts inside out, so that the first pixel with ink sets all four edges. Right and bottom are
  // exclusive: a single pixel at (3, 5) gives {3, 5, 4, 6}.
  PixelRect ink{bitmap.Width(), bitmap.Height(), 0, 0};
  for (int y = 0; y < bitmap.Height(); ++y)
    for (int x = 0; x < bitmap.Width(); ++x)
      if (bitmap.Row(y)[x] >> 24)
        ink = {std::min(ink.left, x), std::min(ink.top, y), std::max(ink.right, x + 1), y + 1};
  Bitmap cropped(ink.Width(), ink.Height());
  for (int y = 0; y < cropped.Height(); ++y)
    std::copy_n(bitmap.Row(ink.top + y) + ink.left, ink.Width(), cropped.Row(y));
  corner = corner + Vec2(ink.left, ink.top);
  return cropped;
}

}  // namespace

bool Fonts::HasLetter(char32_t letter) {
  TTF_Font* font = TextFont(letter, kMeasuringSize);
  // Texts are measured as 16-bit units, into which a larger code point does not fit.
  return font && letter <= 0xffff && TTF_GlyphIsProvided32(font, letter);
}

// The font keeps its kerning in tables that only the shaper reads, so pairs are measured as texts.
float Fonts::Advance(char32_t letter, char32_t next) {
  static std::unordered_map<std::uint64_t, float> pairs;
  // Emptied before the lookup, as clearing later would destroy the entry about to be returned.
  if (pairs.size() > kMaxKerningPairs) pairs.clear();
  if (letter == 'f') next = 0;  // Its ligatures are not drawn.
  // A pair is measured in one font, that of `letter`, so there is no kerning to or from the
  // fallback.
  if (NeedsFallback(letter) || NeedsFallback(next)) next = 0;
  const auto [pair, isNew] = pairs.try_emplace(std::uint64_t{letter} << 32 | next);
  // The spaces and `next` cancel out, which leaves the letter and its kerning. If " AV " were 1900
  // wide and " V " 1200, A would advance by 0.7 em before V.
  if (isNew)
    pair->second = float(WidthBetweenSpaces(letter, letter, next) - WidthBetweenSpaces(letter, 0, next)) /
                   kMeasuringSize;
  return pair->second;
}

Fonts::Glyph Fonts::RenderLetter(char32_t letter, int pixelsPerEm) {
  TTF_Font* font = TextFont(letter, pixelsPerEm);
  int left = 0, top = 0;
  if (!font || TTF_GlyphMetrics32(font, letter, &left, nullptr, nullptr, &top, nullptr) != 0) return {};
  // The corner of the uncropped picture; y is negative above the baseline. With an ascent of 30 it
  // starts at -30, and cropping 5 empty rows makes it -25.
  Glyph glyph{.corner = Vec2(std::min(left, 0), -std::max(top, TTF_FontAscent(font)))};
  glyph.bitmap = Cropped(TakeSurface(TTF_RenderGlyph32_Blended(font, letter, kInk)), glyph.corner);
  Premultiply(glyph.bitmap);
  return glyph;
}

bool Fonts::HasEmoji(char32_t first) { return EmojiFont() && TTF_GlyphIsProvided32(EmojiFont(), first); }

Bitmap Fonts::RenderEmoji(const std::string& utf8) {
  if (!EmojiFont()) return {};
  Bitmap bitmap = TakeSurface(TTF_RenderUTF8_Blended(EmojiFont(), utf8.c_str(), kInk));
  // SDL_ttf may pass on FreeType's colours, which are premultiplied already.
  const bool straight = std::any_of(bitmap.Row(0), bitmap.Row(bitmap.Height()), [](Pixel pixel) {
    // No premultiplied channel exceeds its alpha, so one that does, like red 255 at alpha 128,
    // shows that the whole picture is straight. Clear pixels don't count, as they may hold any
    // colour.
    return pixel >> 24 != 0 && std::max({pixel & 255, pixel >> 8 & 255, pixel >> 16 & 255}) > pixel >> 24;
  });
  if (straight) {
    Premultiply(bitmap);
  } else {
    // Colour left in a clear pixel would be added to the background when blended. Premultiply
    // clears it in the other branch.
    std::replace_if(
        bitmap.Row(0), bitmap.Row(bitmap.Height()), [](Pixel pixel) { return pixel >> 24 == 0; }, 0);
  }
  return bitmap;
}
