// The store behind Inventory: the shipped items with the saved ones laid over them, grouped by category.
#pragma once

#include "player/inventory/InventoryData.h"

class InventoryManager {
 public:
  static constexpr auto KEY_Inventory_Data_store = "KEY_store_inventory_data";
  static constexpr auto Key_Reset = "reset_inventory";  // 1 or absent: begin from the shipped state.

  // Every category ends up with an equipped item. The file is not written.
  explicit InventoryManager(const InventoryDataList& asset);

  const InventoryRefs& GetAllInventoryData() const { return _items; }
  InventoryRef GetInventoryData(std::string_view identifier) const;
  InventoryRefs GetInventoryDataOfTheCategory(std::string_view category) const;
  InventoryRef GetSelectedItemOfCategory(std::string_view category) const;
  const std::vector<std::string>& GetTheCategoryList() const { return _categories; }

  void AddInventoryItemOnce(const InventoryData& item);
  bool ReplaceInventoryData(const InventoryData& item);  // Only within its category.
  void RemoveInventoryItem(InventoryRef item) { std::erase(_items, item); }
  void AddOrUpdateInformation(InventoryData definition);
  bool SetItemSelection(const std::string& identifier, const std::string& category);
  void StoreInventoryData() const;

 private:
  void MergeSavedInventoryData();
  void NoteCategory(const InventoryData& item);
  void SetInventoryEquippedItemDefaultIfNotFound();

  InventoryRefs _items;
  std::vector<std::string> _categories;  // In the order first met. An emptied one stays.
};
