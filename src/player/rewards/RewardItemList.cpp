/*
 * Loads the shipped items once, on first use, and hands out copies of them, so that a resolved
 * reward does not point into the list.
 */
#include "player/rewards/RewardItemList.h"

#include "core/storage/Json.h"

const RewardItemList& RewardItemList::Get() {
  static const auto shipped = Json::LoadAsset<RewardItemList>("data/reward_items.json");
  return shipped;
}

std::optional<ItemData> RewardItemList::GetItemOfId(std::string_view identifier) const {
  for (const auto& item : rewardItemsList)
    if (item.identifier == identifier) return item;
  return {};
}

void RewardItemList::Resolve(std::vector<RewardData>& rewards) const {
  // An identifier without a match assigns the empty result.
  for (auto& reward : rewards) reward.item = GetItemOfId(reward.itemIdentifier);
}
