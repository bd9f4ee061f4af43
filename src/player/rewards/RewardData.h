// A reward as achievements and daily rewards name it, and the shipped items that it can consist of.
#pragma once

#include <vector>

#include "engine/draw/Image.h"
#include "player/rewards/ItemRecords.h"

struct ItemData {
  Sprite GetSprite() const;  // Its picture in the image registry.

  std::string title, identifier, detail;
  int is_currency = 1;  // 1: `identifier` names a currency.
  ImageData image;
  RECORD_FIELDS(title, identifier, detail, is_currency, image)
};

struct RewardItemList {
  static const RewardItemList& Get();  // From data/reward_items.json.

  const ItemData* GetItemOfId(std::string_view identifier) const;

  std::vector<ItemData> rewardItemsList;
  RECORD_FIELDS(rewardItemsList)
};

struct RewardData {
  // Null when no shipped item has that identifier.
  const ItemData* item() const { return RewardItemList::Get().GetItemOfId(itemIdentifier); }

  int amount = 0;
  std::string itemIdentifier;  // "coin", "gem" or "xp".
  RECORD_FIELDS(amount, itemIdentifier)
};
