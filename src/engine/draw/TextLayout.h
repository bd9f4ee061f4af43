// A text broken into lines and shrunk to fit. Only its first 20,000 bytes are laid out.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/draw/Label.h"

struct TextLayout {
  static constexpr float kLineHeight = 1.25f, kEmojiWidth = 1.25f;  // In ems.

  struct Symbol {
    char32_t letter = 0;  // 0 for an emoji.
    std::string emoji;
    std::optional<Color> color;
    float advance = 0;  // In ems.
  };
  struct Line {
    std::size_t begin, end;  // Of `symbols`.
    float width;             // In ems.
  };

  // A width or height of 0 sets no limit.
  TextLayout(std::string_view text, const TextStyle& style, Vec2 room);

  static std::string WithoutTags(std::string_view text);
  Vec2 Size() const;

  std::vector<Symbol> symbols;
  std::vector<Line> lines;
  float fontSize = 0;  // After shrinking.
  Vec2 preferredSize;  // Before it.
};
