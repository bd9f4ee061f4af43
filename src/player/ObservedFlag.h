// A flag that announces its changes. A copy takes the value and leaves the listeners behind.
#pragma once

#include "engine/scene/Event.h"

class ObservedFlag {
 public:
  ObservedFlag() = default;
  ObservedFlag(const ObservedFlag& other) : _value(other._value) {}
  ObservedFlag& operator=(const ObservedFlag& other) {
    Set(other._value);
    return *this;
  }

  explicit operator bool() const { return _value; }
  void Set(bool value) {
    if (_value == value) return;
    _value = value;
    OnChanged.Raise(value);
  }

  Event<bool> OnChanged;

 private:
  bool _value = false;
};
