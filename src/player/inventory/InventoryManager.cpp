/*
 * Builds the item list in layers: the shipped items, then the player's saved records over them,
 * then a default for each category with nothing equipped. Identifiers are unique in the list,
 * since additions pass through AddInventoryItemOnce. Later calls look items up by walking the list
 * and change the shared records in place. Saving is a separate step that the caller asks for.
 */
#include "player/inventory/InventoryManager.h"

#include <algorithm>

#include "core/log/PrintLog.h"
#include "core/storage/FileCRUD.h"
#include "player/ResetFlag.h"

namespace {

// No value means a malformed file, which is different from an empty list.
std::optional<std::vector<InventoryData>> ParseFile(std::string_view text) {
  PrintLog::Log("InventoryData: {}", text);
  auto items = JsonHelper::FromJsonWithObject<InventoryData>(text);
  if (!items) PrintLog::Error("Failed to get the saved inventory data: malformed list");
  return items;
}

}  // namespace

// The shipped items have to come first, because a saved record is matched against them. A reset
// deletes the file and clears the player's state instead of merging. Both ways end with the
// defaults, as a reset leaves nothing equipped.
InventoryManager::InventoryManager(const InventoryDataList& asset) {
  for (const auto& item : asset.InventoryList) AddInventoryItemOnce(item);
  if (TakeResetFlag(Key_Reset)) {
    FileCRUD::DeleteFile(KEY_Inventory_Data_store);
    for (const auto& item : _items) item->Reset();
  } else {
    MergeSavedInventoryData();
  }
  SetInventoryEquippedItemDefaultIfNotFound();
}

// With no readable save the shipped items stand as they are. Otherwise a saved record replaces its
// shipped item whole, title and unlock target included, and one that is not shipped is added.
void InventoryManager::MergeSavedInventoryData() {
  const auto saved = FileCRUD::LoadWith(KEY_Inventory_Data_store, ParseFile);
  if (!saved) return;
  // A record in another category than its shipped item's, as a damaged one can be, would take the item out
  // of its category for good.
  for (const auto& item : *saved)
    if (!GetInventoryData(item.identifier))
      AddInventoryItemOnce(item);
    else
      ReplaceInventoryData(item);
}

void InventoryManager::SetInventoryEquippedItemDefaultIfNotFound() {
  for (const auto& category : _categories) {
    const auto items = GetInventoryDataOfTheCategory(category);
    if (items.empty()) continue;
    // A damaged file may have several in use; the first of them stays.
    if (const auto selected = GetSelectedItemOfCategory(category)) {
      for (const auto& item : items)
        if (item != selected && item->IsEquipped()) item->SetEquipped(false);
      continue;
    }
    // The default item is unlocked first, so that a category does not start with a locked item
    // equipped.
    items.front()->UnlockItem();
    items.front()->SetEquipped(true);
  }
}

// Gives null for an unknown identifier, which the methods below use as their test for a new item.
InventoryRef InventoryManager::GetInventoryData(std::string_view identifier) const {
  for (const auto& item : _items)
    if (item->identifier == identifier) return item;
  return {};
}

// An empty category matches nothing, so items without one are not treated as a group.
InventoryRefs InventoryManager::GetInventoryDataOfTheCategory(std::string_view category) const {
  InventoryRefs found;
  for (const auto& item : _items)
    if (!category.empty() && item->category.identifier == category) found.push_back(item);
  return found;
}

InventoryRef InventoryManager::GetSelectedItemOfCategory(std::string_view category) const {
  for (const auto& item : GetInventoryDataOfTheCategory(category))
    if (item->IsEquipped()) return item;
  return {};
}

// The list holds a copy, so later changes to the caller's item do not reach it. An item without an
// identifier is ignored, as it could not be found again.
void InventoryManager::AddInventoryItemOnce(const InventoryData& item) {
  if (item.identifier.empty() || GetInventoryData(item.identifier)) return;
  _items.push_back(std::make_shared<InventoryData>(item));
  NoteCategory(item);
}

void InventoryManager::NoteCategory(const InventoryData& item) {
  const auto& category = item.category.identifier;
  if (!category.empty() && !std::ranges::count(_categories, category)) _categories.push_back(category);
}

// Writes into the existing record and does not swap the pointer, so views that hold it see the new
// values and keep their OnEquipped listeners. The copy itself does not raise that event.
bool InventoryManager::ReplaceInventoryData(const InventoryData& item) {
  const auto known = GetInventoryData(item.identifier);
  if (!known || item.category.identifier.empty() || known->category.identifier != item.category.identifier)
    return false;
  *known = item;
  return true;
}

void InventoryManager::AddOrUpdateInformation(InventoryData definition) {
  const auto known = GetInventoryData(definition.identifier);
  if (!known) {
    // A new item with a condition starts locked, even if its definition does not say so.
    definition.isLock = definition.isLock || definition.HasCondition();
    return AddInventoryItemOnce(definition);
  }
  if (!definition.image.identifier.empty()) known->image = definition.image;
  // An item that is already unlocked keeps its old condition. A locked one takes the new target
  // and keeps its progress: 3 of 5 becomes 3 of 10.
  if (known->isLock && definition.HasCondition()) {
    known->unlockCondition.identifier = definition.unlockCondition.identifier;
    known->unlockCondition.valueToUnlock = definition.unlockCondition.valueToUnlock;
  }
}

bool InventoryManager::SetItemSelection(const std::string& identifier, const std::string& category) {
  const auto items = GetInventoryDataOfTheCategory(category);
  const auto chosen = GetInventoryData(identifier);
  // An unknown identifier gives null, which is not among the items, so this one test also rejects
  // it. Nothing has been changed at this point.
  if (!std::ranges::count(items, chosen)) {
    Console::Warning(identifier + " is not of " + category + " so not updating.");
    return false;
  }
  // Sets the whole category in one pass, which leaves just the chosen item equipped.
  for (const auto& item : items) item->SetEquipped(item == chosen);
  return true;
}

// Writes every item, shipped ones included, with its full definition. These are the records that
// the next start merges over the shipped list.
void InventoryManager::StoreInventoryData() const {
  std::vector<InventoryData> records;
  for (const auto& item : _items) records.push_back(*item);
  FileCRUD::SaveToFile(JsonHelper::ToJson(records), KEY_Inventory_Data_store);
}
