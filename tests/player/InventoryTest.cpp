/*
 * Follows inventory items through loading, equipping, unlocking and replacing. The shipped items
 * come from data/inventory.json, and a saved file is laid over them when a manager is created.
 * Most steps use the static Inventory calls, while Reloaded builds a second manager to show what
 * has really reached the file. The preference reset_inventory decides whether the file is used at
 * all, so tests that write one by hand set it to 0 first.
 */
#include "player/inventory/Inventory.h"

#include "core/storage/Json.h"
#include "platform/Prefs.h"
#include "player/inventory/InventoryManager.h"
#include "support/EngineTest.h"

namespace {

constexpr auto kFile = "KEY_store_inventory_data.txt";

class InventoryTest : public EngineTest {
 protected:
  // Reads the shipped items and the saved file anew, so it sees nothing that exists only in memory
  // in the static Inventory.
  static InventoryManager Reloaded() {
    return InventoryManager(Json::LoadAsset<InventoryDataList>("data/inventory.json"));
  }
  // Adds the item the first time and redefines it on later calls. Either way the item is locked
  // behind a number of wins, and the call itself writes no file.
  static InventoryRef AddLocked(int target) {
    Inventory::AddOrUpdateInventory(R"([{"identifier":"felt","category":{"identifier":"background"},)"
                                    R"("unlockCondition":{"identifier":"wins","valueToUnlock":)" +
                                    std::to_string(target) + "}}]");
    return Inventory::GetData("felt");
  }
};

TEST_F(InventoryTest, TheFirstStartDiscardsTheFileAndEquipsTheFirstOfEachCategory) {
  // Written before the first Inventory call, since loading is what discards it.
  Files::Write(kFile, R"({"Items":[{"identifier":"old"}]})");
  EXPECT_EQ(Inventory::GetCategories(), (std::vector<std::string>{"frontcard", "backcard"}));
  EXPECT_EQ(Inventory::GetSelectedItemOfCategory("backcard")->identifier, "backcard_0");
  EXPECT_EQ(Inventory::GetTitleOfTheCategory("backcard"), "Card Backs");
  EXPECT_FALSE(Inventory::GetData("old"));
  EXPECT_FALSE(Files::Exists(kFile));
  EXPECT_EQ(Prefs::GetInt("reset_inventory", 1), 0);
}

TEST_F(InventoryTest, EquippingStaysWithinTheCategoryAndSurvivesARestart) {
  std::string changes;
  // The identifier is copied into the listener because the loop variable is gone by the time it
  // runs.
  for (const auto& item : Inventory::GetInventoryDataOfACategory("backcard"))
    item->OnEquipped().Subscribe([&, id = item->identifier](bool on) { changes += (on ? "+" : "-") + id; });
  // Neither call may change or save anything: the first item belongs to another category and the
  // second does not exist.
  Inventory::SetItemSelection("frontcard_1", "backcard");
  Inventory::SetItemSelection("unknown", "backcard");
  EXPECT_FALSE(Files::Exists(kFile));

  AddLocked(3);
  Inventory::SetItemSelection("backcard_1", "backcard");
  // The old item is released before the new one is equipped, so two are not in use at the same
  // time.
  EXPECT_EQ(changes, "-backcard_0+backcard_1");
  Restart();
  EXPECT_EQ(Reloaded().GetSelectedItemOfCategory("backcard")->identifier, "backcard_1");
  EXPECT_TRUE(Reloaded().GetInventoryData("felt"));

  // A file cut off in the middle is ignored as a whole, which brings back the shipped choice.
  Files::Write(kFile, R"({"Items":[{"ident)");
  EXPECT_EQ(Reloaded().GetSelectedItemOfCategory("backcard")->identifier, "backcard_0");
}

// Progress counts only under the condition's own name, so the loss is ignored and one win is
// noted. Lowering the target to 3 keeps that win. Four more wins unlock the item at 3 and the
// surplus is not counted. After that a target of 50 neither locks the item nor replaces the 3.
TEST_F(InventoryTest, ProgressUnlocksAndANewDefinitionNeverLocksAgain) {
  const auto felt = AddLocked(9);
  Inventory::IncreaseUnlockValue(*felt, "losses");
  Inventory::IncreaseUnlockValue(*felt, "wins");
  AddLocked(3);
  EXPECT_TRUE(felt->isLock);
  EXPECT_EQ(felt->unlockCondition.valueObtained, 1);

  for (int i = 0; i < 4; ++i) Inventory::IncreaseUnlockValue(*felt, "wins");
  AddLocked(50);
  EXPECT_FALSE(felt->isLock);
  EXPECT_EQ(felt->unlockCondition.valueToUnlock, 3);
  EXPECT_EQ(Reloaded().GetInventoryData("felt")->unlockCondition.valueObtained, 3);
}

TEST_F(InventoryTest, UnlockingByValueSucceedsOnceAndNeedsACondition) {
  InventoryData plain;
  plain.identifier = "plain";
  plain.category.identifier = "background";
  plain.isLock = true;
  Inventory::AddInventory(plain, false);
  const auto felt = AddLocked(5);

  std::string heard;
  // Subscribed after both items are added, so only the unlock attempts are heard.
  auto updates = Inventory::OnInventoryListUpdated.Subscribe([&](auto&) { heard += "updated; "; });
  const auto unlock = [&](InventoryData& item, int value) {
    Inventory::UnlockTheItem(
        item, value, [&](auto&) { heard += "ok; "; }, [&](auto& text) { heard += text + "; "; });
    // Hands back what was heard and empties the record, so each attempt is judged on its own.
    return std::exchange(heard, "");
  };
  // Without a condition there is nothing to meet: the item stays locked and neither callback nor
  // event follows.
  EXPECT_EQ(unlock(*Inventory::GetData("plain"), 5), "");
  EXPECT_TRUE(Inventory::GetData("plain")->isLock);
  EXPECT_EQ(unlock(*felt, 2), "Failed to unlock the item felt; updated; ");
  // A failed attempt raises the update event but saves nothing.
  EXPECT_FALSE(Files::Exists(kFile));
  EXPECT_EQ(unlock(*felt, 5), "ok; updated; ");
  EXPECT_TRUE(Files::Exists(kFile));
  EXPECT_EQ(unlock(*felt, 5), "felt is already unlocked.; ");
  updates.Leave();
}

// Adding an identifier that exists, replacing it from another category and feeding in text that is
// not JSON all leave the item as it was. The replacement takes effect once the category matches
// again.
TEST_F(InventoryTest, ItemsAreAddedOnceAndReplacedOnlyWithinTheirCategory) {
  InventoryData copy = *Inventory::GetData("backcard_2");
  copy.title = "New";
  Inventory::AddInventory(copy, false);
  copy.category.identifier = "frontcard";
  Inventory::ReplaceInventory(copy, false);
  Inventory::AddOrUpdateInventory("nonsense");
  EXPECT_NE(Inventory::GetData("backcard_2")->title, "New");

  copy.category.identifier = "backcard";
  Inventory::ReplaceInventory(copy, false);
  EXPECT_EQ(Inventory::GetData("backcard_2")->title, "New");
  Inventory::RemoveFromInventory(Inventory::GetData("backcard_2"));
  // Four were shipped, so the replacement took the old item's place and did not add a fifth.
  EXPECT_EQ(Inventory::GetInventoryDataOfACategory("backcard").size(), 3u);
}

// The two damaged front cards fall back to their shipped form, including which one is in use, so
// the equipped mark on frontcard_1 is lost with its category. The intact record beside them still
// counts.
TEST_F(InventoryTest, ASavedRecordOutsideItsItemsCategoryLeavesTheShippedItem) {
  Prefs::SetInt("reset_inventory", 0);
  // Both card faces, the key of the first one's category damaged and the second one's category gone.
  Files::Write(kFile,
               R"({"Items":[{"identifier":"frontcard_0","category":{"identifi*er":"frontcard"}},)"
               R"({"identifier":"frontcard_1","category":{},"EquippedValue":true},)"
               R"({"identifier":"backcard_2","category":{"identifier":"backcard"},"EquippedValue":true}]})");
  const InventoryManager inventory = Reloaded();
  EXPECT_EQ(inventory.GetInventoryDataOfTheCategory("frontcard").size(), 2u);
  EXPECT_EQ(inventory.GetSelectedItemOfCategory("frontcard")->identifier, "frontcard_0");
  EXPECT_EQ(inventory.GetSelectedItemOfCategory("backcard")->identifier, "backcard_2");
}

TEST_F(InventoryTest, ASavedFileWithTwoItemsInUseInACategoryKeepsTheFirst) {
  Prefs::SetInt("reset_inventory", 0);
  Files::Write(kFile,
               R"({"Items":[{"identifier":"backcard_1","category":{"identifier":"backcard"},)"
               R"("EquippedValue":true},{"identifier":"backcard_3","category":{"identifier":"backcard"},)"
               R"("EquippedValue":true}]})");
  const InventoryManager inventory = Reloaded();
  std::string inUse;
  for (const auto& item : inventory.GetInventoryDataOfTheCategory("backcard"))
    if (item->IsEquipped()) inUse += item->identifier + " ";
  // Both records claim to be equipped. The one that comes first stays so and the later one is
  // released.
  EXPECT_EQ(inUse, "backcard_1 ");
}

}  // namespace
