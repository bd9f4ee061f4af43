// The saved inventory as a start reads it, over the shipped items.
#include "core/storage/FileCRUD.h"
#include "fuzz/FuzzHost.h"
#include "platform/Prefs.h"
#include "player/inventory/InventoryManager.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Fuzz::FreshStart();
  static const auto shipped = Json::LoadAsset<InventoryDataList>("data/inventory.json");
  FileCRUD::SaveToFile(std::string(reinterpret_cast<const char*>(data), size),
                       InventoryManager::KEY_Inventory_Data_store);
  Prefs::SetInt(InventoryManager::Key_Reset, 0);  // A returning player's.

  InventoryManager inventory(shipped);
  for (const auto& category : inventory.GetTheCategoryList()) {
    const auto items = inventory.GetInventoryDataOfTheCategory(category);
    if (!inventory.GetSelectedItemOfCategory(category)) std::abort();  // Each category has one in use.
    inventory.SetItemSelection(items.back()->identifier, category);
  }
  for (const auto& item : inventory.GetAllInventoryData()) item->CheckIfCanClaim(1000);
  inventory.StoreInventoryData();
  // The next start reads back what was stored.
  const auto records = [](const InventoryManager& store) {
    std::vector<InventoryData> all;
    for (const auto& item : store.GetAllInventoryData()) all.push_back(*item);
    return JsonHelper::ToJson(all);
  };
  if (records(InventoryManager(shipped)) != records(inventory)) std::abort();
  Fuzz::EndInput();
  return 0;
}
