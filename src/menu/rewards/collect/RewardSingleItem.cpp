/*
 * Fills the inherited reward cell, either from a reward record, which is kept so that it can be
 * drawn again, or from values the caller has ready.
 */
#include "menu/rewards/collect/RewardSingleItem.h"

#include "core/scenes/TavrinUtil.h"
#include "ui/images/Images.h"

void RewardSingleItem::SetData(RewardData reward) {
  _rewardData = std::move(reward);
  ReloadUI();
}

void RewardSingleItem::ReloadUI() {
  const ItemData item = _rewardData.item.value_or(ItemData{});
  // The item's own picture wins; the reward's identifier is looked up only when that one is empty.
  const Sprite own = Images::GetImage(item.image.identifier);
  Fill(item.title, own.empty() ? Images::GetImage(_rewardData.itemIdentifier) : own,
       TavrinUtil::FormatNumberToMillion(_rewardData.amount));
}

void RewardSingleItem::SetValues(const std::string& rewardName, const Sprite& sprite, Color particleColour,
                                 int rewardAmount) {
  Fill(rewardName, sprite, std::to_string(rewardAmount));
  SetParticleColour(particleColour);
}
