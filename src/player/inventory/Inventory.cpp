/*
 * Puts one InventoryManager behind free functions. Each call goes through Store, which loads the
 * data if that has not happened yet. The manager changes the records, while this layer decides
 * when listeners are told and when the file is written. Callers receive the shared records
 * themselves, so a change to one is seen by everyone who holds it.
 */
#include "player/inventory/Inventory.h"

#include "core/log/PrintLog.h"
#include "core/storage/JsonHelper.h"
#include "core/util/Saturating.h"
#include "player/inventory/InventoryManager.h"

namespace {

// Empty until the first Init, and never replaced afterwards, so references to its list stay
// usable.
std::optional<InventoryManager> manager;

InventoryManager& Store() {
  Inventory::Init(false);
  return *manager;
}

void Announce() { Inventory::OnInventoryListUpdated.Raise(Store().GetAllInventoryData()); }

}  // namespace

// If an earlier call has already loaded the data, Init(true) returns without raising the event.
// The manager is in place before Announce, which needs it.
void Inventory::Init(bool triggerUpdateEvents) {
  if (manager) return;
  manager.emplace(Json::LoadAsset<InventoryDataList>("data/inventory.json"));
  if (triggerUpdateEvents) Announce();
}

void Inventory::RemoveAllListeners() { OnInventoryListUpdated.Clear(); }

const InventoryRefs& Inventory::GetAllInventoryInList() { return Store().GetAllInventoryData(); }
InventoryRef Inventory::GetData(std::string_view identifier) { return Store().GetInventoryData(identifier); }
std::vector<std::string> Inventory::GetCategories() { return Store().GetTheCategoryList(); }

InventoryRefs Inventory::GetInventoryDataOfACategory(std::string_view category) {
  return Store().GetInventoryDataOfTheCategory(category);
}

InventoryRef Inventory::GetSelectedItemOfCategory(std::string_view category) {
  auto item = Store().GetSelectedItemOfCategory(category);
  // An item without a picture of its own uses its identifier as the picture's. This is written
  // into the shared record, so the next save includes it.
  if (item && item->image.identifier.empty()) item->image.identifier = item->identifier;
  return item;
}

// The title comes from the category's first item. An unknown or empty category gives no value.
std::optional<std::string> Inventory::GetTitleOfTheCategory(std::string_view category) {
  const auto items = GetInventoryDataOfACategory(category);
  if (items.empty()) return {};
  return items.front()->category.title;
}

// The event is raised on request even when the identifier was taken and nothing was added.
void Inventory::AddInventory(const InventoryData& item, bool inform) {
  Store().AddInventoryItemOnce(item);
  if (inform) Announce();
}

// One event covers the whole list.
void Inventory::AddInventoryList(const std::vector<InventoryData>& items) {
  for (const auto& item : items) Store().AddInventoryItemOnce(item);
  Announce();
}

void Inventory::ReplaceInventory(const InventoryData& item, bool inform) {
  if (Store().ReplaceInventoryData(item) && inform) Announce();
}

void Inventory::RemoveFromInventory(const InventoryRef& item) {
  Store().RemoveInventoryItem(item);
  Announce();
}

// A malformed list changes nothing. A good one is merged without an event, so views that are
// already open are not told.
void Inventory::AddOrUpdateInventory(std::string_view json) {
  if (json.empty()) return;
  const auto definitions = JsonHelper::FromJson<InventoryData>(json);
  if (!definitions) return PrintLog::Log("Failed to parse the inventory data: malformed list");
  for (const auto& definition : *definitions) Store().AddOrUpdateInformation(definition);
}

void Inventory::SetItemSelection(const std::string& identifier, const std::string& category) {
  if (!Store().SetItemSelection(identifier, category)) return;
  // Listeners run before the save, so what they change in the records is stored with it.
  Announce();
  Store().StoreInventoryData();
}

void Inventory::IncreaseUnlockValue(InventoryData& item, std::string_view progressIdentifier) {
  auto& condition = item.unlockCondition;
  if (!item.HasCondition() || condition.identifier != progressIdentifier) return;
  // Progress of 4 towards a target of 5 becomes 5 and unlocks the item. Further calls do not push
  // it past the target, since CheckIfCanClaim sets it back.
  condition.valueObtained = Saturating::Add(condition.valueObtained, 1);
  item.CheckIfCanClaim(condition.valueObtained);
  Announce();
  Store().StoreInventoryData();
}

// An item without a condition is left alone, and neither callback runs. The value is compared with
// the target but not stored when it falls short, so a failed try leaves the progress as it was.
void Inventory::UnlockTheItem(InventoryData& item, int value,
                              const std::function<void(InventoryData&)>& onSuccess,
                              const std::function<void(const std::string&)>& onFailed) {
  if (!item.HasCondition()) return;
  if (!item.isLock) {
    if (onFailed) onFailed(item.identifier + " is already unlocked.");
    return;
  }
  if (item.CheckIfCanClaim(value)) {
    // The callback comes before the save, so its changes to the item are stored as well.
    if (onSuccess) onSuccess(item);
    Store().StoreInventoryData();
  } else if (onFailed) {
    onFailed("Failed to unlock the item " + item.identifier);
  }
  Announce();
}
