/*
 * Moves a bar towards the streak and redraws the milestones along it at each whole point it
 * passes. SetData supplies the milestones and can put the bar in place at once, while
 * SetTheProgressValue animates it from where it stands. A tap claims through DailyRewards, and the
 * local record changes only when that succeeds.
 */
#include "menu/rewards/daily/ContinuousRewardHandler.h"

#include "core/log/PrintLog.h"
#include "menu/rewards/daily/DailyRewardItemView.h"
#include "menu/rewards/daily/DailyRewards.h"
#include "player/rewards/IRewardCollector.h"

void ContinuousRewardHandler::Start() {
  if (Test) SetData(RewardsForProgress, _maxValue, 0, true);
}

void ContinuousRewardHandler::SetData(std::vector<ValueRewardData> data, int maxSection, int currentValue,
                                      bool updateCurrentValue) {
  RewardsForProgress = std::move(data);
  // At least 1, because the fill and the milestone positions are divided by it.
  _maxValue = std::max(1, maxSection);
  // Views are added but not removed, and ShowMilestones hides the surplus. Each listener keeps its
  // index, so view i must stay with milestone i.
  while (_rewardViewsList.size() < RewardsForProgress.size()) {
    ValueRewardView& view = _rewardViewPrefab(GetNode());
    Listen(view.OnSelected, [this, index = _rewardViewsList.size()] { RewardSelected(index); });
    Listen(view.OnUnlockAnimationEnded, [this] { _progress.SetPaused(false); });
    _rewardViewsList.emplace_back(view);
  }
  if (updateCurrentValue) {
    _progress.Stop();
    _targetValue = std::clamp(currentValue, 0, _maxValue);
    SetValue(_targetValue);
  }
  ShowMilestones();
}

void ContinuousRewardHandler::ShowMilestones() {
  for (auto view : _rewardViewsList) view->SetActive(false);
  int lastPlaced = -1;
  for (std::size_t i = 0; i < RewardsForProgress.size(); ++i) {
    ValueRewardData shown = RewardsForProgress[i];
    // Values are sorted, so this drops repeats and whatever lies beyond the bar: of 3, 3 and 9
    // with a maximum of 7, only the first 3 is shown.
    if (shown.value <= lastPlaced || shown.value > _maxValue) continue;
    lastPlaced = shown.value;

    // With the bar at 2.5 on its way to 5, a claimable milestone at 4 still looks locked. Only the
    // copy is changed, so a tap on it can already claim.
    const bool barIsComing = shown.value > _value && shown.value <= _targetValue;
    if (barIsComing && shown.collectStatus == CollectStatus::canCollect)
      shown.collectStatus = CollectStatus::cantCollect;

    ValueRewardView& view = *_rewardViewsList[i];
    const float width = GetNode().Size().x;
    view.GetNode().SetName(fmt::format("Streak_{}", shown.value));
    view.GetNode().SetPosition({width / _maxValue * shown.value - width / 2, 0}).SetActive(true);
    view.SetData(shown, DontShowRewardsOnLock);
  }
}

void ContinuousRewardHandler::SetValue(float value) {
  _value = value;
  _progressSlider->SetFill(value / _maxValue);
}

void ContinuousRewardHandler::SetTheProgressValue(int value) {
  _targetValue = std::clamp(value, 0, _maxValue);
  // From 2 to 5 the move lasts 3 times PointIncreaseSpeed; with the option off it lasts that value
  // once, whatever the distance.
  const int points = UseConstantDurationForEachInterval ? _targetValue - static_cast<int>(_value) : 1;
  _progress =
      Tween().Value(_value, _targetValue, PointIncreaseSpeed * std::max(1, points), [this](float now) {
        // Compared before SetValue overwrites _value. From 2.9 to 3.1 a point is reached, from 3.1
        // to 3.8 none.
        const bool reachedPoint = static_cast<int>(now) != static_cast<int>(_value);
        SetValue(now);
        if (reachedPoint) ProgressIntervalPointsReached();
      });
}

void ContinuousRewardHandler::ProgressIntervalPointsReached() {
  ShowMilestones();
  if (PauseOnRewardUnlock &&
      std::ranges::any_of(_rewardViewsList, [](auto view) { return view->IsUnlocking(); }))
    _progress.SetPaused(true);
}

void ContinuousRewardHandler::RewardSelected(std::size_t index) {
  ValueRewardData& milestone = RewardsForProgress[index];
  if (milestone.collectStatus == CollectStatus::collected)
    return PrintLog::Warning("Reward already collected");
  if (milestone.collectStatus != CollectStatus::canCollect) return PrintLog::Log("Can't collect the reward");
  if (!DailyRewards::ClaimStreakRewards(milestone.value))
    return PrintLog::Warning("Failed to claim the reward");

  milestone.collectStatus = CollectStatus::collected;
  _progress.SetPaused(false);  // Its unlocking may have been cut short.
  ShowMilestones();
  if (auto* collector = IRewardCollector::Find())
    collector->CollectCurrency(FirstAmount(milestone.rewards), ECurrency::coin,
                               {.startingPoint = _rewardViewsList[index]->GetNode()});
}
