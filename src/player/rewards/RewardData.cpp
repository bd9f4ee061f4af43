/*
 * Loads the shipped reward items once, on first use, and finds one by a linear search; a pointer
 * found through Get() stays valid for the run.
 */
#include "player/rewards/RewardData.h"

#include "core/storage/Json.h"
#include "ui/images/Images.h"

Sprite ItemData::GetSprite() const { return Images::GetImage(image.identifier); }

const RewardItemList& RewardItemList::Get() {
  static const auto shipped = Json::LoadAsset<RewardItemList>("data/reward_items.json");
  return shipped;
}

const ItemData* RewardItemList::GetItemOfId(std::string_view identifier) const {
  for (const auto& item : rewardItemsList)
    if (item.identifier == identifier) return &item;
  return nullptr;
}
