// One reward of a level-up: its picture, amount and name. It unfolds whenever it appears.
#pragma once

#include "core/state/ECurrency.h"
#include "engine/draw/Label.h"
#include "engine/draw/ParticleEmitter.h"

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

class RewardIconUI : public Component {
 public:
  RewardIconUI(Image& image, ParticleEmitter& rewardColours, Label& rewardAmountText, Label& rewardNameText);

  void SetValues(LevelUpReward reward, int minFormatValue = 0);
  void SetValues(const RewardTypeData& type, int amount, int minFormatValue = 0);
  LevelUpReward Reward() const { return _reward; }

  void Show(float duration) { Tween().FadeTo(1, duration); }
  void Hide(float duration) { Tween().FadeTo(0, duration); }
  void ScaleUp(float scaleTo, float duration) { Tween().ScaleTo({1, scaleTo}, duration); }

 private:
  void OnEnable() override;

  Ref<Image> _image;
  Ref<ParticleEmitter> _rewardColours;
  Ref<Label> _rewardAmountText, _rewardNameText;
  LevelUpReward _reward;
};

RewardIconUI& BuildRewardIcon(Node& row);
