// One reward in the collect panel's list: its picture, amount and name.
#pragma once

#include "core/remote/RewardData.h"
#include "engine/draw/Label.h"
#include "engine/draw/ParticleEmitter.h"

class RewardSingleItem : public Component {
 public:
  struct View {
    Ref<Image> image;
    Ref<ParticleEmitter> rewardColours;
    Ref<Label> rewardAmountText, rewardNameText;
  };

  explicit RewardSingleItem(View view) : _view(view) {}

  void SetData(RewardData reward);
  void ReloadUI();
  void SetValues(const std::string& rewardName, const Sprite& sprite, Color particleColour, int rewardAmount);

  void Show(float duration) { _fade = Tween().FadeTo(1, duration).OnRealTime(); }
  void Hide(float duration) { _fade = Tween().FadeTo(0, duration).OnRealTime(); }
  void ScaleUp(float scaleTo, float duration) { Tween().ScaleTo({1, scaleTo}, duration).OnRealTime(); }

 private:
  void OnEnable() override;

  View _view;
  RewardData _rewardData;
  Running _fade;
};

RewardSingleItem& BuildRewardSingleItem(Node& parent);  // Hidden at first.
