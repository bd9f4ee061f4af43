/*
 * Fills a reward cell with the name, picture and particle colour of a currency, and remembers the
 * reward so that the exact amount can be collected later.
 */
#include "menu/levelup/RewardIconUI.h"

#include "core/format/NumberFormatter.h"
#include "ui/images/Images.h"

RewardTypeData RewardTypeData::Of(ECurrency currency) {
  // The currency's text form serves both as the name and as the key of the picture.
  return {ToString(currency), Images::GetImage(ToString(currency)),
          Color::Hex(currency == ECurrency::gem ? 0xff00ff : 0xffeb04)};
}

void RewardIconUI::SetValues(LevelUpReward reward, int minFormatValue) {
  _reward = reward;
  SetValues(RewardTypeData::Of(reward.currency), reward.value, minFormatValue);
}

void RewardIconUI::SetValues(const RewardTypeData& type, int amount, int minFormatValue) {
  Fill(type.name, type.sprite, NumberFormatter::FormatNumberToMillion(amount, minFormatValue));
  SetParticleColour(type.particleImageColor);
}
