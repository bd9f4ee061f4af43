// A value along the width of its node, shown by a bar that fills and an optional handle.
#pragma once

#include "engine/draw/Graphic.h"
#include "engine/input/Touchable.h"

class Slider : public Touchable {
 public:
  explicit Slider(Ref<Graphic> bar, Ref<Node> handle = {}) : _bar(bar), _handle(handle) {}

  float Value() const { return _value; }
  float Min() const { return _min; }
  float Max() const { return _max; }
  void SetValue(float value);
  void SetRange(float min, float max);
  bool IsControl() const override { return true; }

  Event<float> OnValueChanged;

 private:
  void Arrange() override;
  void OnPointerDown(const Pointer& pointer) override { OnDrag(pointer); }
  bool AcceptsDrag(const Pointer&) const override { return true; }
  void OnDrag(const Pointer& pointer) override;

  Ref<Graphic> _bar;
  Ref<Node> _handle;
  float _min = 0, _max = 1, _value = 0;
};
