// Cosmetic items by category, one of each equipped. It loads data/inventory.json and the saved state on first
// use. Only equipping and unlocking save; other changes reach the file with the next save.
#pragma once

#include <functional>
#include <optional>

#include "player/inventory/InventoryData.h"

namespace Inventory {

inline Event<const InventoryRefs&> OnInventoryListUpdated;

void Init(bool triggerUpdateEvents);
void RemoveAllListeners();

const InventoryRefs& GetAllInventoryInList();
InventoryRef GetData(std::string_view identifier);
std::vector<std::string> GetCategories();
InventoryRefs GetInventoryDataOfACategory(std::string_view category);
InventoryRef GetSelectedItemOfCategory(std::string_view category);
std::optional<std::string> GetTitleOfTheCategory(std::string_view category);

void AddInventory(const InventoryData& item, bool inform);  // Unless its identifier is taken.
void AddInventoryList(const std::vector<InventoryData>& items);
void ReplaceInventory(const InventoryData& item, bool inform);
void RemoveFromInventory(const InventoryRef& item);
// Merges a JSON array of definitions, keeping the player's progress and unlocks.
void AddOrUpdateInventory(std::string_view json);

void SetItemSelection(const std::string& identifier, const std::string& category);
void IncreaseUnlockValue(InventoryData& item, std::string_view progressIdentifier);
void UnlockTheItem(InventoryData& item, int value, const std::function<void(InventoryData&)>& onSuccess = {},
                   const std::function<void(const std::string&)>& onFailed = {});

}  // namespace Inventory
