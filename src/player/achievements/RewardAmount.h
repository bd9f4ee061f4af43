// One amount beside its picture, as toasts and achievement rows show it.
#pragma once

#include "engine/draw/Image.h"
#include "engine/draw/Label.h"

class RewardAmount : public Component {
 public:
  explicit RewardAmount(const Sprite& icon);

  void Set(bool shown, const std::string& text);  // Its width follows the text.
  Node& Icon() const { return *_icon; }

 private:
  Ref<Node> _icon;
  Ref<Label> _label;
};

// Coins, XP and gems, side by side in a row.
struct RewardAmounts {
  explicit RewardAmounts(Node& row);

  Ref<RewardAmount> coin, xp, gem;
};
