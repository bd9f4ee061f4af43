/*
 * Changes one item's equipped and locked state, and raises OnEquipped for whoever shows it.
 */
#include "player/inventory/InventoryData.h"

#include <utility>

void InventoryData::SetEquipped(bool equipped) {
  // The flag is cleared before the comparison, so the first call uses it up whatever value it
  // brings.
  if (!std::exchange(_firstTimeSet, false) && equipped == EquippedValue) return;
  EquippedValue = equipped;
  OnEquipped().Raise(equipped);
}

bool InventoryData::CheckIfCanClaim(int value) {
  if (value < unlockCondition.valueToUnlock) return false;
  // Progress stops at the target: a value of 12 against 10 is kept as 10.
  unlockCondition.valueObtained = unlockCondition.valueToUnlock;
  UnlockItem();
  return true;
}

void InventoryData::Reset() {
  unlockCondition.valueObtained = 0;
  if (image.identifier.empty()) image.identifier = identifier;
  claimed = false;
  isLock = HasCondition();
  IsInUse.Set(false);
  SetEquipped(false);
}
