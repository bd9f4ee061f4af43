// The shipped items that a reward can consist of: "coin", "gem" and "xp".
#pragma once

#include <vector>

#include "core/remote/RewardData.h"

struct RewardItemList {
  static const RewardItemList& Get();  // From data/reward_items.json.

  std::optional<ItemData> GetItemOfId(std::string_view identifier) const;
  void Resolve(std::vector<RewardData>& rewards) const;  // Gives each its `item`, which is never stored.

  std::vector<ItemData> rewardItemsList;
  RECORD_FIELDS(rewardItemsList)
};
