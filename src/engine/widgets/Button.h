/*
 * Passes a pointer click on to the subscribers of OnClick.
 */
#pragma once

#include "engine/input/Touchable.h"

class Button : public Touchable {
 public:
  bool IsControl() const override { return true; }

  Event<> OnClick;

 protected:
  void OnPointerClick(const Pointer&) override { OnClick.Raise(); }
};
