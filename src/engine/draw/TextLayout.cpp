/*
 * Turns a tagged text into symbols measured in ems, wraps them into lines and shrinks the font
 * until the lines fit the room. The constructor runs Parse, Measure and Wrap in that order; only
 * Wrap is repeated, because widths in ems do not change with the font size. Lines are index ranges
 * into the symbols, so the symbols have to stay as they are once wrapped. Size scales by the
 * current font size, which lets the constructor use it while it is still searching.
 */
#include "engine/draw/TextLayout.h"

#include <charconv>
#include <limits>

#include "engine/draw/Utf8.h"
#include "platform/graphics/Fonts.h"

namespace {

using Symbols = std::vector<TextLayout::Symbol>;
using Lines = std::vector<TextLayout::Line>;

constexpr std::size_t kMaxBytes = 20000, kMaxEmojiBytes = 40;
constexpr float kUnlimited = std::numeric_limits<float>::infinity();
constexpr float kSlack = 1.001f;       // A text fits its own preferred size, whatever the rounding.
constexpr float kSpareLeading = 0.2f;  // The ems above and below a text that need not fit.
constexpr float kShrinkStep = 0.95f;
constexpr int kMaxShrinkSteps = 100;
constexpr int kStepsToKeepWords = 12;  // Rather than shrink further, a long word is split.
constexpr char32_t kJoiner = 0x200d, kAsEmoji = 0xfe0f, kKeycap = 0x20e3;

// Removes a colour tag from the front of the text, if there is one, and applies it to the open spans.
bool TakeTag(std::string_view& text, std::vector<Color>& spans) {
  constexpr std::string_view kOpen = "<color=#", kClose = "</color>";
  if (text.starts_with(kClose)) {
    // A closing tag with nothing open is removed all the same, and the text keeps its default
    // colour.
    if (!spans.empty()) spans.pop_back();
    text.remove_prefix(kClose.size());
    return true;
  }
  if (!text.starts_with(kOpen)) return false;
  // Nine characters hold the longest valid rest, eight digits and the bracket. Parsing stops at
  // the first character that is not a hex digit, so its end gives the number of digits.
  const std::string_view rest = text.substr(kOpen.size(), 9);
  std::uint32_t value = 0;
  const std::size_t digits =
      std::from_chars(rest.data(), rest.data() + rest.size(), value, 16).ptr - rest.data();
  if ((digits != 6 && digits != 8) || !rest.substr(digits).starts_with('>')) return false;
  // With eight digits the last two become a fraction: ff000080 gives the colour ff0000 and 128 /
  // 255, about 0.5.
  spans.push_back(digits == 6 ? Color::Hex(value) : Color::Hex(value >> 8, (value & 255) / 255.f));
  text.remove_prefix(kOpen.size() + digits + 1);
  return true;
}

// The view is a copy, so the caller's text does not advance.
char32_t Peek(std::string_view text) { return text.empty() ? 0 : Utf8::Take(text); }
bool IsFlagLetter(char32_t c) { return c >= 0x1f1e6 && c <= 0x1f1ff; }
bool IsSkinTone(char32_t c) { return c >= 0x1f3fb && c <= 0x1f3ff; }
bool IsInvisible(char32_t c) {
  return (c < ' ' && c != '\n' && c != '\t') || (c >= 0x200b && c <= 0x200f) ||
         (c >= 0xfe00 && c <= 0xfe0f) || c == 0xfeff || c >= 0xe0000;
}

// Removes the characters that make one picture with `first`.
void SkipRestOfEmoji(std::string_view& text, char32_t first) {
  // Flag letters go in pairs, so a run of four makes two pictures.
  if (IsFlagLetter(first) && IsFlagLetter(Peek(text))) Utf8::Take(text);
  const std::size_t before = text.size();
  // The limit is tested before each character is taken, so the last one may end a few bytes past
  // it.
  for (char32_t last = first; !text.empty() && before - text.size() < kMaxEmojiBytes;
       last = Utf8::Take(text)) {
    const char32_t next = Peek(text);
    const bool modifies =
        next == kJoiner || next == kAsEmoji || next == kKeycap || IsSkinTone(next) || next >= 0xe0000;
    // After a joiner the next picture belongs to this one as well. A damaged byte decodes to a
    // value above 0x2000 and has to be ruled out by name.
    if (!modifies && !(last == kJoiner && next > 0x2000 && next != Utf8::kInvalid)) return;
  }
}

Symbols Parse(std::string_view text) {
  Symbols symbols;
  std::vector<Color> spans;
  while (!text.empty()) {
    if (TakeTag(text, spans)) continue;
    const char* start = text.data();
    const char32_t code = Utf8::Take(text);
    if (IsInvisible(code)) continue;

    auto& symbol = symbols.emplace_back();
    if (!spans.empty()) symbol.color = spans.back();
    const bool isLetter = code == '\n' || code == '\t' || Fonts::HasLetter(code);
    // A character that exists both as a letter and as an emoji is a letter unless the emoji
    // selector follows it. One that is neither becomes a question mark.
    if ((!isLetter || Peek(text) == kAsEmoji) && Fonts::HasEmoji(code)) {
      SkipRestOfEmoji(text, code);
      symbol.emoji.assign(start, text.data());
    } else {
      symbol.letter = code == '\t' ? ' ' : isLetter ? code : '?';
    }
  }
  return symbols;
}

void Measure(Symbols& symbols, float wordSpacing) {
  for (std::size_t i = 0; i < symbols.size(); ++i) {
    const char32_t letter = symbols[i].letter, next = i + 1 < symbols.size() ? symbols[i + 1].letter : 0;
    if (letter == '\n') continue;
    // The next letter is passed along so that the advance can depend on the pair. Before a space,
    // a line break, an emoji or the end it is 0.
    symbols[i].advance = letter ? Fonts::Advance(letter, next > ' ' ? next : 0) : TextLayout::kEmojiWidth;
    if (letter == ' ') symbols[i].advance += wordSpacing;
  }
}

struct Wrapped {
  Lines lines;
  bool splitsWord = false;
};

// Fills each line greedily and falls back to the end of the last whole word. With a limit of 5 and
// advances of 1, "aa bbb" overflows at the third b, returns to "aa" with width 2, and "bbb" starts
// the next line.
Wrapped Wrap(const Symbols& symbols, float limit) {
  Wrapped result;
  for (std::size_t begin = 0; begin < symbols.size();) {
    TextLayout::Line line{begin, begin, 0}, lastWord = line;
    for (; line.end < symbols.size() && symbols[line.end].letter != '\n'; ++line.end) {
      const auto& symbol = symbols[line.end];
      if (symbol.letter == ' ') {
        // Only the first space after a word records its end, so the recorded width leaves out the
        // trailing spaces.
        if (line.end > begin && symbols[line.end - 1].letter != ' ') lastWord = line;
      } else if (line.end > begin && line.width + symbol.advance > limit) {
        break;
      }
      line.width += symbol.advance;
    }
    if (line.end == symbols.size() || symbols[line.end].letter == '\n') {
      if (line.width > limit && lastWord.end > begin) line.width = lastWord.width;  // Only spaces overhang.
      // Steps over the line break. Two in a row give an empty line, but one at the very end of the
      // text opens no further line.
      begin = line.end + 1;
    } else {
      if (lastWord.end > begin) {
        line = lastWord;
      } else {
        result.splitsWord = true;
      }
      // This needs no test for the end, because the symbol that overflowed is not a space and lies
      // at or after this point.
      for (begin = line.end; symbols[begin].letter == ' ';) ++begin;
    }
    result.lines.push_back(line);
  }
  return result;
}

}  // namespace

TextLayout::TextLayout(std::string_view text, const TextStyle& style, Vec2 room) {
  // Written as a negation so that NaN is turned away too. The layout then stays empty, with a font
  // size of 0.
  if (!(style.size > 0) || !std::isfinite(style.size)) return;
  // The cut may fall inside a character, whose remaining bytes are then read as damaged ones.
  symbols = Parse(text.substr(0, kMaxBytes));
  Measure(symbols, style.wordSpacing);
  const Vec2 limit{room.x > 0 ? room.x * kSlack : kUnlimited, room.y > 0 ? room.y * kSlack : kUnlimited};
  const auto inkHeight = [&] { return Size().y - kSpareLeading * fontSize; };

  fontSize = style.size;
  for (int step = 0;; ++step, fontSize *= kShrinkStep) {
    Wrapped wrapped = Wrap(symbols, style.wraps ? limit.x / fontSize : kUnlimited);
    lines = std::move(wrapped.lines);
    if (step == 0) preferredSize = Size();
    // Through step 11 a split word rejects the size. From step 12, at 0.95^12 or about 0.54 of the
    // style's size, only the height counts.
    const bool fits = inkHeight() <= limit.y && (!wrapped.splitsWord || step >= kStepsToKeepWords);
    if (fits || !style.wraps || step == kMaxShrinkSteps) break;
  }
  // Height and width are proportional to the font size, so one multiplication reaches the room
  // exactly: a height of 125 in a room of 100 scales by 0.8. This also serves texts that do not
  // wrap, which leave the loop after one step.
  if (inkHeight() > limit.y) fontSize *= room.y / inkHeight();
  if (Size().x > limit.x) fontSize *= room.x / Size().x;
}

std::string TextLayout::WithoutTags(std::string_view text) {
  std::string plain;
  std::vector<Color> spans;
  while (!text.empty()) {
    // The same test as in Parse, so exactly what the layout takes for a tag is dropped. Going on
    // byte by byte is harmless, since no byte inside a longer UTF-8 character equals '<'.
    if (TakeTag(text, spans)) continue;
    plain += text.front();
    text.remove_prefix(1);
  }
  return plain;
}

Vec2 TextLayout::Size() const {
  float width = 0;
  for (const Line& line : lines) width = std::max(width, line.width);
  return Vec2{width, lines.size() * kLineHeight} * fontSize;
}
