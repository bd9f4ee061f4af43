/*
 * Checks text layout without an engine or a screen: constructing a TextLayout parses tags and
 * UTF-8 into symbols, breaks them into lines and picks a font size, and the tests read these back.
 * Where a room has to fit a text, WidthOf measures that text first, so no width depends on the
 * font. A zero in the room means no limit in that direction.
 */
#include "engine/draw/TextLayout.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;

// An emoji reads as '*'.
std::vector<std::string> LinesOf(const TextLayout& layout) {
  std::vector<std::string> lines;
  for (const auto& line : layout.lines) {
    auto& text = lines.emplace_back();
    for (auto i = line.begin; i < line.end; ++i)
      text += layout.symbols[i].letter ? layout.symbols[i].letter : '*';
  }
  return lines;
}

float WidthOf(std::string_view text) { return TextLayout(text, {}, {}).Size().x; }

TEST(TextLayoutTest, WrapsAtSpacesAndKeepsLineBreaks) {
  // The room is exactly as wide as the first two words, which must still fit. The double space at
  // the break disappears, and the blank line stays as an empty one.
  const TextLayout layout("one two  three\n\nfour", {.wraps = true}, {WidthOf("one two"), 0});
  EXPECT_THAT(LinesOf(layout), ElementsAre("one two", "three", "", "four"));
  EXPECT_EQ(layout.fontSize, TextStyle().size);
}

TEST(TextLayoutTest, ShrinksALongWordBeforeSplittingIt) {
  const Vec2 room{WidthOf("Congratulations") * 0.8f, 0};
  EXPECT_THAT(LinesOf({"Congratulations", {.wraps = true}, room}), ElementsAre("Congratulations"));
  // Shrinking has a floor: a word this long is split over several lines instead of becoming
  // unreadably small.
  EXPECT_GT(TextLayout(std::string(200, 'm'), {.wraps = true}, room).lines.size(), 5u);
}

TEST(TextLayoutTest, ShrinksOnlyAsFarAsItMust) {
  const std::string text = "Spades are trumps in every round of the game";
  const TextLayout line(text, {}, {200, 0});
  EXPECT_NEAR(line.Size().x, 200, 0.5f);
  EXPECT_EQ(line.preferredSize.x, WidthOf(text));
  // A room of exactly the preferred size must not shrink the text, not even through rounding.
  EXPECT_EQ(TextLayout(text, {}, line.preferredSize).fontSize, TextStyle().size);

  // Two lines need far less shrinking than one, so wrapping has to be weighed together with the
  // font size.
  const TextLayout block(text, {.wraps = true}, {200, 50});
  EXPECT_EQ(block.lines.size(), 2u);
  EXPECT_LE(block.Size().x, 200.5f);
  EXPECT_GT(block.fontSize, line.fontSize * 1.5f);
}

TEST(TextLayoutTest, Kerns) { EXPECT_LT(WidthOf("To"), WidthOf("T") + WidthOf("o") - 0.5f); }

TEST(TextLayoutTest, SpansNestAndMalformedTagsStayText) {
  // Closing a span returns to the colour around it, so d is red again. The alpha byte 80 is 128 of
  // 255, and the surplus closing tag vanishes without a trace.
  const TextLayout layout("a<color=#ff0000>b<color=#00FF0080>c</color>d</color></color>e", {}, {});
  std::vector<std::optional<Color>> colors;
  for (const auto& symbol : layout.symbols) colors.push_back(symbol.color);
  const Color red = Color::Hex(0xff0000);
  EXPECT_THAT(colors, ElementsAre(std::nullopt, red, Color::Hex(0x00ff00, 128 / 255.f), red, std::nullopt));

  EXPECT_EQ(TextLayout::WithoutTags("<color=#ffd75e>5</color> < 6"), "5 < 6");
  for (const char* text : {"<color=#12>x", "<color=#gggggg>x", "<color=#123456", "<color=#"})
    EXPECT_EQ(TextLayout::WithoutTags(text), text);
}

TEST(TextLayoutTest, ReadsEmojiAsOneSymbolAndDamageAsQuestionMarks) {
  // A skin tone, a joined pair and a keycap each make one symbol, and flags take two code points
  // each. Damaged input gives one question mark per byte, including overlong forms and surrogates,
  // and a zero character is dropped. The split literal keeps b from being read as a hex digit.
  const std::pair<std::string, std::string> cases[] = {
      {"a🦊🐼b", "a**b"},
      {"👍🏽", "*"},
      {"👩\u200d🚀", "*"},
      {"🇳🇴🇸🇪", "**"},
      {"1\ufe0f\u20e32", "*2"},
      {"a\xff"
       "b",
       "a?b"},
      {"a\xf0\x9f", "a??"},
      {"\xc0\xaf", "??"},
      {"\xed\xa0\x80", "???"},
      {{"a\0b", 3}, "ab"},
  };
  for (const auto& [text, expected] : cases)
    EXPECT_THAT(LinesOf({text, {}, {}}), ElementsAre(expected)) << text;
}

}  // namespace
