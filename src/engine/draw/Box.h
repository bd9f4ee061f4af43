// A rounded rectangle that fills its node, with a border and a soft shadow or glow. It is sharp at any
// size; with a large radius it is a pill or a disc. A horizontal fill shortens it and keeps its ends round.
#pragma once

#include "engine/draw/Graphic.h"

struct Gradient {
  constexpr Gradient(Color flat = kClear) : from(flat), to(flat) {}
  constexpr Gradient(Color from, Color to, bool radial = false) : from(from), to(to), radial(radial) {}
  bool operator==(const Gradient&) const = default;

  Color from, to;  // Top to bottom, or centre to edge.
  bool radial = false;
};

struct Shadow {
  Color color = kClear;
  float blur = 0;
  Vec2 offset;

  bool operator==(const Shadow&) const = default;
};

struct BoxStyle {
  Gradient fill;
  float radius = 0;
  Gradient border;
  float borderWidth = 0;  // Inside the rectangle.
  Shadow shadow;          // Outside it.

  bool operator==(const BoxStyle&) const = default;
};

class Box : public Graphic {
 public:
  explicit Box(BoxStyle style) : _style(style) {}

  const BoxStyle& Style() const { return _style; }
  void SetStyle(const BoxStyle& style) { Change(_style, style); }

  void Draw(Painter& painter, const Placement& placement) override;

 private:
  BoxStyle _style;
};
