// A component that draws into its node's rectangle.
#pragma once

#include "engine/scene/Component.h"

class Painter;
struct Quad;
struct Raster;

// Where a node lies on the screen, in pixels from the top left.
struct Placement {
  Vec2 center;
  Vec2 size;        // In the node's own units, before any scale.
  Vec2 scale;       // Pixels per unit.
  float restScale;  // Pixels per unit if no node were scaled: the size to draw from while scales animate.
  float angle;      // Anticlockwise, in degrees.
  float alpha;

  // Places a raster of that resolution with its centre at `offset`, in the node's units with y upwards.
  Quad QuadFor(float resolution, Vec2 offset = {}) const;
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

  // The pixels per unit to rasterise at, or 0 if there is nothing to draw: those of the screen, except that
  // the rest size stands in while the scale is changing. Call it once per Draw.
  float Resolution(Painter& painter, const Placement& placement, Vec2 extent);
  Color TintAt(const Placement& placement) const { return _tint.WithAlpha(_tint.a * placement.alpha); }
  void DrawFilled(Painter& painter, const Raster& raster, const Quad& quad, Color tint) const;

  FillMode _fillMode = FillMode::Horizontal;

 private:
  Color _tint;
  float _fill = 1;
  Vec2 _drawnScale;
};
