// The saved inventory as a start reads it, over the shipped items.
#include <algorithm>

#include "core/storage/FileCRUD.h"
#include "fuzz/FuzzHost.h"
#include "fuzz/Rules.h"
#include "platform/Prefs.h"
#include "player/inventory/InventoryManager.h"

using Fuzz::Require;

namespace {

// Each category has exactly one item in use.
void RequireOneInUseEach(const InventoryManager& inventory) {
  for (const auto& category : inventory.GetTheCategoryList()) {
    const auto items = inventory.GetInventoryDataOfTheCategory(category);
    // Counting catches both failures: a category with nothing equipped and one with two items
    // equipped.
    Require(std::ranges::count_if(items, [](const auto& item) { return item->IsEquipped(); }) == 1);
    const auto selected = inventory.GetSelectedItemOfCategory(category);
    Require(selected && selected->IsEquipped());
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Fuzz::FreshStart();
  // Loaded on the first input and kept, so every later input is judged against the same items.
  static const auto shipped = Json::LoadAsset<InventoryDataList>("data/inventory.json");
  // The raw bytes go in unparsed, and before the manager is built, so its constructor meets them
  // as a saved file.
  FileCRUD::SaveToFile(std::string(reinterpret_cast<const char*>(data), size),
                       InventoryManager::KEY_Inventory_Data_store);
  Prefs::SetInt(InventoryManager::Key_Reset, 0);  // A returning player's.

  InventoryManager inventory(shipped);
  // Every shipped item is still there, in its category.
  for (const auto& item : shipped.InventoryList) {
    const auto found = inventory.GetInventoryData(item.identifier);
    Require(found && found->category.identifier == item.category.identifier);
  }
  RequireOneInUseEach(inventory);
  for (const auto& category : inventory.GetTheCategoryList()) {
    // The check above found an equipped item in every category, so this list is not empty and
    // back() is valid.
    const auto items = inventory.GetInventoryDataOfTheCategory(category);
    Require(inventory.SetItemSelection(items.back()->identifier, category));
    Require(inventory.GetSelectedItemOfCategory(category) == items.back());
  }
  // Selecting the last item must also have released the one equipped before, or the count would
  // now be two.
  RequireOneInUseEach(inventory);
  // Runs before the store, so anything it changes in an item is part of what is saved and
  // compared.
  for (const auto& item : inventory.GetAllInventoryData()) item->CheckIfCanClaim(1000);
  inventory.StoreInventoryData();
  // The next start reads back what was stored.
  const auto records = [](const InventoryManager& store) {
    std::vector<InventoryData> all;
    // Copies the records themselves, so the JSON compares their contents and order rather than
    // which objects hold them.
    for (const auto& item : store.GetAllInventoryData()) all.push_back(*item);
    return JsonHelper::ToJson(all);
  };
  // Must be built after StoreInventoryData, since it stands for a later start that has only the
  // shipped items and the saved data.
  const InventoryManager nextStart(shipped);
  RequireOneInUseEach(nextStart);
  Require(records(nextStart) == records(inventory));
  Fuzz::EndInput();
  return 0;
}
