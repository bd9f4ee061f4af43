/*
 * Keeps the scroll position as the offset of the content's centre from the view's centre, along
 * one axis. A drag sets the offset from the point of the press and Update measures its speed;
 * after the release Update lets that speed run down and springs any overshoot back. Clamped
 * defines the allowed range for all of them. Arrange must see size changes before Update uses the
 * offset, so Update calls it first.
 */
#include "engine/widgets/ScrollView.h"

#include "engine/time/Time.h"

namespace {

constexpr float kStretchBeyondEnd = 0.35f;  // The share of a drag that still moves the content.
constexpr float kSpringRate = 14, kBrakeRate = 30, kVelocitySmoothing = 20;  // Per second.
constexpr float kRestSpeed = 5, kWheelStep = 80;

}  // namespace

ScrollView::ScrollView(Axis axis) : _axis(axis), _content(GetNode().Add("Content")) {
  GetNode().SetClips(true);
}

void ScrollView::SetOffset(float offset) {
  const Vec2 position = _content->Position();
  _content->SetPosition(IsHorizontal() ? Vec2{offset, position.y} : Vec2{position.x, offset});
}

// How far the content may move from the centre, either way.
float ScrollView::Reach() const {
  // Content of 500 in a view of 300 has 200 to spare and may move 100 either way. As a carousel
  // with an inset of 50 it may move 200, which leaves its end 50 from the centre.
  const float spare = Along(_content->Size()) - (centersEnds ? 2 * endInset : Along(GetNode().Size()));
  return std::max(0.f, spare / 2);
}

// The signs differ because the left edge shows when content moves right, and the top when it moves
// down. Content shorter than the view is centred horizontally but held at the top vertically.
float ScrollView::StartOffset() const {
  const float spare = Along(_content->Size() - GetNode().Size()) / 2;
  return IsHorizontal() ? std::max(0.f, spare) : -spare;
}

float ScrollView::Clamped(float offset) const {
  if (!centersEnds && Reach() == 0) return StartOffset();
  return std::clamp(offset, -Reach(), Reach());
}

void ScrollView::ScrollToStart() {
  _velocity = 0;
  // Recording the start here keeps the next Arrange from shifting the content again.
  SetOffset(_knownStart = StartOffset());
}

// Content that grows or shrinks keeps its top or left edge in place.
void ScrollView::Arrange() {
  // If vertical content grows from 500 to 600 in a view of 300, the start goes from -100 to -150
  // and the offset follows by -50. The drag origin shifts too, so a running drag does not jump
  // back.
  const float shift = StartOffset() - _knownStart;
  if (centersEnds || shift == 0) return;
  _knownStart += shift;
  _dragOrigin += shift;
  SetOffset(Clamped(Offset() + shift));
}

void ScrollView::Update() {
  const float delta = Time::RealDelta();
  // The drag speed below divides by delta.
  if (delta == 0) return;
  Arrange();
  if (_dragging) {
    const float current = (Offset() - _previousOffset) / delta;
    _previousOffset = Offset();
    _velocity = Lerp(_velocity, current, Clamp01(delta * kVelocitySmoothing));
    return;
  }

  float offset = Offset() + _velocity * delta;
  const float excess = offset - Clamped(offset);
  // Powers of the elapsed time make the slowdown independent of the frame rate. Past an end the
  // much stronger brake applies.
  _velocity *= excess == 0 ? std::pow(deceleration, delta) : std::exp(-kBrakeRate * delta);
  if (std::abs(_velocity) < kRestSpeed) _velocity = 0;
  // At 60 frames a second about 79% of the overshoot is left after each frame; below half a unit
  // it snaps to the end.
  offset = Clamped(offset) + (std::abs(excess) < .5f ? 0 : excess * std::exp(-kSpringRate * delta));
  SetOffset(offset);
}

void ScrollView::OnDisable() {
  // A drag cut off here raises no OnDragEnded, and its later moves are ignored.
  _dragging = false;
  _velocity = 0;
}

void ScrollView::OnBeginDrag(const Pointer& pointer) {
  _dragging = true;
  _velocity = 0;
  _dragOrigin = _previousOffset = Offset();
  OnDragBegan.Raise(pointer);
}

void ScrollView::OnDrag(const Pointer& pointer) {
  if (!_dragging) return;
  const Transform transform = GetNode().ToCanvas();
  // Both points are converted to the view's own units. Measuring from the press rather than adding
  // up moves keeps the stretch free of drift.
  const float wanted =
      _dragOrigin + Along(transform.Invert(pointer.position) - transform.Invert(pointer.pressedAt));
  // With a reach of 100, a wanted offset of 200 becomes 135.
  SetOffset(Lerp(Clamped(wanted), wanted, kStretchBeyondEnd));
  OnDragged.Raise(pointer);
}

void ScrollView::OnEndDrag(const Pointer& pointer) {
  if (std::exchange(_dragging, false)) OnDragEnded.Raise(pointer);
}

bool ScrollView::OnWheel(float notches) {
  if (OnWheelTurned.HasSubscribers()) {
    OnWheelTurned.Raise(notches);
  } else {
    // A positive notch moves towards the start on either axis. The clamp means that the wheel
    // never stretches the ends.
    SetOffset(Clamped(Offset() + notches * (IsHorizontal() ? kWheelStep : -kWheelStep)));
  }
  return true;
}
