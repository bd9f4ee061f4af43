// One reward in the collect panel's list.
#pragma once

#include "core/remote/RewardData.h"
#include "menu/rewards/collect/RewardCell.h"

class RewardSingleItem : public RewardCell {
 public:
  using RewardCell::RewardCell;

  void SetData(RewardData reward);
  void ReloadUI();
  void SetValues(const std::string& rewardName, const Sprite& sprite, Color particleColour, int rewardAmount);

 private:
  RewardData _rewardData;
};

RewardSingleItem& BuildRewardSingleItem(Node& parent);  // Hidden at first.
