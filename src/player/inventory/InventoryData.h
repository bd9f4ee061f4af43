// A cosmetic item with the player's state of it, as it is shipped and stored.
#pragma once

#include <memory>
#include <vector>

#include "player/ObservedFlag.h"
#include "player/rewards/ItemRecords.h"

enum class InventoryCategory { frontcard, backcard, background };

struct Data {
  int startingIndex = 0, totalItems = 0;
  RECORD_FIELDS(startingIndex, totalItems)

  ObservedFlag IsInUse;
};

class InventoryData : public Data {
 public:
  bool IsEquipped() const { return EquippedValue; }
  void SetEquipped(bool equipped);  // The first call always raises OnEquipped; later ones, on a change.
  Event<bool>& OnEquipped() { return _equipped.OnChanged; }

  bool HasCondition() const { return !unlockCondition.identifier.empty(); }
  bool CheckIfCanClaim(int value);  // Unlocks it when the value reaches the target.
  void UnlockItem() { isLock = false; }
  void Reset();

  std::string identifier, title, detail;
  int is_currency = 0;
  ImageData image;
  CategoryData category;
  bool claimed = false, isLock = false;
  UnlockCondition unlockCondition;
  bool EquippedValue = false;
  RECORD_FIELDS_AFTER(Data, identifier, title, detail, is_currency, image, category, claimed, isLock,
                      unlockCondition, EquippedValue)

 private:
  // An event that lets its record be copied: the listeners stay with the original.
  struct Listeners {
    Listeners() = default;
    Listeners(const Listeners&) {}
    Listeners& operator=(const Listeners&) { return *this; }
    Event<bool> OnChanged;
  };

  Listeners _equipped;
  bool _firstTimeSet = true;
};

// Records are shared between the store and whatever shows them.
using InventoryRef = std::shared_ptr<InventoryData>;
using InventoryRefs = std::vector<InventoryRef>;

struct InventoryDataList {
  std::vector<InventoryData> InventoryList;
  RECORD_FIELDS(InventoryList)
};
