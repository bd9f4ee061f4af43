// UTF-8 text, with colour emoji and <color=#rrggbb>spans</color>. It shrinks until it fits its node; a
// width or height of 0 sets no limit.
#pragma once

#include <memory>
#include <string>

#include "engine/draw/Graphic.h"

struct TextLayout;

enum class Align { Left, Center, Right };

struct TextStyle {
  float size = 26;
  Color color = kWhite;
  Align align = Align::Center;
  bool wraps = false;
  bool fromTop = false;   // Otherwise it is centred vertically.
  Color shadow = kClear;  // Just below the letters.
  float wordSpacing = 0;  // Ems added to each space.

  bool operator==(const TextStyle&) const = default;
};

class Label : public Graphic {
 public:
  explicit Label(std::string text = {}, TextStyle style = {}) : _text(std::move(text)), _style(style) {}

  const std::string& Text() const { return _text; }
  std::string PlainText() const;  // Without its colour tags.
  void SetText(const std::string& text) { Change(_text, text); }

  const TextStyle& Style() const { return _style; }
  void SetStyle(const TextStyle& style) { Change(_style, style); }
  void SetColor(Color color) { Change(_style.color, color); }
  void SetFontSize(float size) { Change(_style.size, size); }

  // The room that the text takes at its full size, wrapped to the node's width if it wraps.
  Vec2 PreferredSize() const;

  void Draw(Painter& painter, const Placement& placement) override;

 private:
  const TextLayout& LayoutFor(Vec2 room) const;

  std::string _text;
  TextStyle _style;
  mutable std::shared_ptr<const TextLayout> _layout;
  mutable std::uint64_t _layoutKey = 0;
};
