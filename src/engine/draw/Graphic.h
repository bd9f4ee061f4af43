// A component that draws into its node's rectangle.
#pragma once

#include "engine/scene/Component.h"

class Painter;

// Where a node lies on the screen, in pixels from the top left.
struct Placement {
  Vec2 center;
  Vec2 size;        // In the node's own units, before any scale.
  Vec2 scale;       // Pixels per unit.
  float restScale;  // Pixels per unit if no node were scaled: the size to draw from while scales animate.
  float angle;      // Anticlockwise, in degrees.
  float alpha;
};

class Graphic : public Component {
 public:
  enum class FillMode { Horizontal, Radial };  // From the left; clockwise from the top.

  Color Tint() const { return _tint; }
  void SetTint(Color tint) { Change(_tint, tint); }  // Multiplies its colours.

  float Fill() const { return _fill; }
  void SetFill(float amount) { Change(_fill, Clamp01(amount)); }  // The share of it that is drawn.
  void SetFillMode(FillMode mode) { Change(_fillMode, mode); }

  virtual void Draw(Painter& painter, const Placement& placement) = 0;

 protected:
  template <class T>
  bool Change(T& field, const T& value) {
    if (field == value) return false;
    field = value;
    GetNode().Invalidate();
    return true;
  }

  FillMode _fillMode = FillMode::Horizontal;

 private:
  Color _tint;
  float _fill = 1;
};
