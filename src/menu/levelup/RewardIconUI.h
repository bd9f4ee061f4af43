// One reward of a level-up.
#pragma once

#include "core/state/ECurrency.h"
#include "menu/rewards/collect/RewardCell.h"

// How a currency looks in a reward cell, apart from the amount.
struct RewardTypeData {
  static RewardTypeData Of(ECurrency currency);

  std::string name;
  Sprite sprite;
  Color particleImageColor;
};

struct LevelUpReward {
  ECurrency currency = ECurrency::coin;
  int value = 0;
};

class RewardIconUI : public RewardCell {
 public:
  using RewardCell::RewardCell;

  void SetValues(LevelUpReward reward, int minFormatValue = 0);
  // Changes only what is shown: Reward() keeps its earlier value, which is zero coins at first.
  void SetValues(const RewardTypeData& type, int amount, int minFormatValue = 0);
  LevelUpReward Reward() const { return _reward; }

 private:
  // The exact amount to pay, whereas the label may show it shortened.
  LevelUpReward _reward;
};

RewardIconUI& BuildRewardIcon(Node& row);
