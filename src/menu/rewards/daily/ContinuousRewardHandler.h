// The streak as a bar with its milestones along it. A milestone opens when the bar reaches it, and a tap then
// claims it and flies its coins. The bar is as wide as this node.
#pragma once

#include "menu/rewards/daily/RewardView.h"

class ContinuousRewardHandler : public Component {
 public:
  using Prefab = std::function<ValueRewardView&(Node& parent)>;

  ContinuousRewardHandler(Ref<Graphic> progressSlider, Prefab rewardViewPrefab)
      : _progressSlider(progressSlider), _rewardViewPrefab(std::move(rewardViewPrefab)) {}

  // The milestones come sorted by value.
  void SetData(std::vector<ValueRewardData> data, int maxSection, int currentValue, bool updateCurrentValue);
  void SetTheProgressValue(int value);

  bool Test = false;  // Shows RewardsForProgress by itself.
  std::vector<ValueRewardData> RewardsForProgress;
  bool PauseOnRewardUnlock = false;
  bool DontShowRewardsOnLock = true;
  float PointIncreaseSpeed = 0.25f;
  bool UseConstantDurationForEachInterval = true;

 private:
  void Start() override;

  void ShowMilestones();
  void SetValue(float value);
  void ProgressIntervalPointsReached();
  void RewardSelected(std::size_t index);

  Ref<Graphic> _progressSlider;
  Prefab _rewardViewPrefab;
  std::vector<Ref<ValueRewardView>> _rewardViewsList;
  int _maxValue = 10;
  float _value = 0;
  int _targetValue = 0;
  Running _progress;
};
