// Makes its node's rectangle take touches. A plain one only keeps them from what lies beneath.
#pragma once

#include "engine/scene/Component.h"

// Points are on the canvas.
struct Pointer {
  Vec2 position, pressedAt, delta;
};

class Touchable : public Component {
 public:
  // One that is not interactable still catches the touch, and ignores it.
  bool IsInteractable() const { return _interactable; }
  void SetInteractable(bool interactable);

  // Whether a player would see it as a control, and not as a mere shield.
  virtual bool IsControl() const { return false; }

  bool catchesTouches = true;  // While false, touches pass through.
  float touchMargin = 0;       // Widens the rectangle on every side.

  Event<> OnPressed, OnReleased;  // A drag that takes the touch over releases too.
  Event<bool> OnInteractableChanged;

 protected:
  friend class Input;

  virtual void OnPointerDown(const Pointer&) {}
  virtual void OnPointerClick(const Pointer&) {}  // Released over the node that was pressed.

  // A drag goes to the nearest node, at or above the pressed one, that accepts it.
  virtual bool AcceptsDrag(const Pointer&) const { return false; }
  virtual void OnBeginDrag(const Pointer&) {}
  virtual void OnDrag(const Pointer&) {}
  virtual void OnEndDrag(const Pointer&) {}
  virtual bool OnWheel(float /*notches*/) { return false; }

 private:
  bool _interactable = true;
};
