#include "menu/levelup/RewardIconUI.h"

#include "core/format/NumberFormatter.h"
#include "ui/images/Images.h"

RewardTypeData RewardTypeData::Of(ECurrency currency) {
  return {ToString(currency), Images::GetImage(ToString(currency)),
          Color::Hex(currency == ECurrency::gem ? 0xff00ff : 0xffeb04)};
}

RewardIconUI::RewardIconUI(Image& image, ParticleEmitter& rewardColours, Label& rewardAmountText,
                           Label& rewardNameText)
    : _image(image),
      _rewardColours(rewardColours),
      _rewardAmountText(rewardAmountText),
      _rewardNameText(rewardNameText) {
  GetNode().SetAlpha(0).SetScale({1, 0});
}

void RewardIconUI::SetValues(LevelUpReward reward, int minFormatValue) {
  _reward = reward;
  SetValues(RewardTypeData::Of(reward.currency), reward.value, minFormatValue);
}

void RewardIconUI::SetValues(const RewardTypeData& type, int amount, int minFormatValue) {
  _image->SetSprite(type.sprite);
  _rewardColours->SetStartColor(type.particleImageColor);
  _rewardAmountText->SetText(NumberFormatter::FormatNumberToMillion(amount, minFormatValue));
  _rewardNameText->SetText(type.name);
}

void RewardIconUI::OnEnable() {
  Show(0.5f);
  ScaleUp(1, 0.2f);
}
