/*
 * Stores the new value first, and raises the event only if it differs from the old.
 */
#include "engine/input/Touchable.h"

void Touchable::SetInteractable(bool interactable) {
  if (std::exchange(_interactable, interactable) != interactable) OnInteractableChanged.Raise(interactable);
}
