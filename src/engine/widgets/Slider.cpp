/*
 * Keeps a value within a range and shows it as a bar's fill and a handle's position. Dragging and
 * code both go through SetValue, which clamps, redraws and then raises the event.
 */
#include "engine/widgets/Slider.h"

void Slider::SetValue(float value) {
  // Written so that NaN also ends up as the minimum.
  value = value > _min ? std::min(value, _max) : _min;
  const bool changed = std::exchange(_value, value) != value;
  // Runs even for an unchanged value, because SetRange may have changed its share.
  Arrange();
  if (changed) OnValueChanged.Raise(value);
}

void Slider::SetRange(float min, float max) {
  _min = min;
  _max = std::max(min, max);
  SetValue(_value);
}

void Slider::Arrange() {
  // An empty range gives 0 instead of a division by zero. In a range of 0 to 10, the value 7 on a
  // width of 200 puts the handle at x = 40.
  const float share = _max > _min ? (_value - _min) / (_max - _min) : 0;
  _bar->SetFill(share);
  if (_handle) _handle->SetPosition({(share - .5f) * GetNode().Size().x, 0});
}

void Slider::OnDrag(const Pointer& pointer) {
  const float x = GetNode().ToCanvas().Invert(pointer.position).x;
  // The inverse of Arrange: x = 40 on a width of 200 gives 0.7.
  SetValue(Lerp(_min, _max, Clamp01(x / GetNode().Size().x + .5f)));
}
