#include "menu/rewards/collect/RewardSingleItem.h"

#include "core/scenes/TavrinUtil.h"
#include "ui/images/Images.h"

void RewardSingleItem::OnEnable() {
  Show(0.5f);
  ScaleUp(1, 0.2f);
}

void RewardSingleItem::SetData(RewardData reward) {
  _rewardData = std::move(reward);
  ReloadUI();
}

void RewardSingleItem::ReloadUI() {
  const ItemData item = _rewardData.item.value_or(ItemData{});
  const Sprite own = Images::GetImage(item.image.identifier);
  _view.image->SetSprite(own.empty() ? Images::GetImage(_rewardData.itemIdentifier) : own);
  _view.rewardAmountText->SetText(TavrinUtil::FormatNumberToMillion(_rewardData.amount));
  _view.rewardNameText->SetText(item.title);
}

void RewardSingleItem::SetValues(const std::string& rewardName, const Sprite& sprite, Color particleColour,
                                 int rewardAmount) {
  _view.image->SetSprite(sprite);
  _view.rewardColours->SetStartColor(particleColour);
  _view.rewardAmountText->SetText(std::to_string(rewardAmount));
  _view.rewardNameText->SetText(rewardName);
}
