// Moves a content node under the pointer along one axis, with inertia and elastic ends, on real time.
// Content that is larger than the view starts at its top or left.
#pragma once

#include "engine/input/Touchable.h"

class ScrollView : public Touchable {
 public:
  enum class Axis { Horizontal, Vertical };

  // Adds the child "Content" and clips to the view's node.
  explicit ScrollView(Axis axis);

  Node& Content() const { return *_content; }
  bool IsHorizontal() const { return _axis == Axis::Horizontal; }
  bool IsDragging() const { return _dragging; }
  float Velocity() const { return _velocity; }  // Units a second along the axis.
  void SetVelocity(float velocity) { _velocity = velocity; }
  void ScrollToStart();
  bool IsControl() const override { return true; }

  // A carousel: the content may move until either end is `endInset` from the centre of the view, and keeps
  // its position when its size changes.
  bool centersEnds = false;
  float endInset = 0;
  float deceleration = 0.135f;  // The share of the velocity that is left after a second.

  Event<const Pointer&> OnDragBegan, OnDragged, OnDragEnded;
  Event<float> OnWheelTurned;  // When it has subscribers, they move the content and the view does not.

 private:
  void Update() override;
  void Arrange() override;
  void OnDisable() override;
  bool AcceptsDrag(const Pointer&) const override { return true; }
  void OnBeginDrag(const Pointer& pointer) override;
  void OnDrag(const Pointer& pointer) override;
  void OnEndDrag(const Pointer& pointer) override;
  bool OnWheel(float notches) override;

  float Along(Vec2 v) const { return IsHorizontal() ? v.x : v.y; }
  float Offset() const { return Along(_content->Position()); }
  void SetOffset(float offset);
  float Reach() const;
  float StartOffset() const;
  float Clamped(float offset) const;

  Axis _axis;
  Ref<Node> _content;
  float _velocity = 0, _dragOrigin = 0, _previousOffset = 0, _knownStart = 0;
  bool _dragging = false;
};
