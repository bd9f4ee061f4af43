/*
 * Shows a reward's items, lock and marks according to one collect status. SetData fills the item
 * views and passes the status to SetCollectStatus, which starts the Unlock animation on a change
 * to canCollect. ShowRewards sets what is visible, once right away and again when the lock has
 * sprung.
 */
#include "menu/rewards/daily/RewardView.h"

#include "ui/images/Images.h"

namespace {

// Coins get a picture by amount. Otherwise the reward's own identifier counts, and the item's
// stands in only when that one is empty.
Sprite PictureOf(const RewardData& reward) {
  if (reward.itemIdentifier == "coin")
    return Images::GetImage(TavrinConstants::Names::GetCoinName(reward.amount));
  return Images::GetImage(reward.itemIdentifier.empty() && reward.item ? reward.item->identifier
                                                                       : reward.itemIdentifier);
}

}  // namespace

RewardView::RewardView(View view) : _view(std::move(view)) {
  Listen(_view.button->OnClick, [this] { OnSelected.Raise(); });
}

void RewardView::SetData(std::vector<RewardData> data, CollectStatus collectStatus,
                         bool dontShowRewardsOnLock) {
  _data = std::move(data);
  _dontShowRewardsOnLock = dontShowRewardsOnLock;
  while (_itemViews.size() < _data.size()) _itemViews.emplace_back(_view.itemPrefab(*_view.itemsContainer));
  // Views are kept for reuse: after three rewards and then one, ShowRewards hides the second and
  // third.
  for (std::size_t i = 0; i < _data.size(); ++i)
    _itemViews[i]->SetData(PictureOf(_data[i]), _data[i].amount, true);
  // Comes last, since it reads the new data and, for a collected reward, hides the amounts that
  // the loop turned on.
  SetCollectStatus(collectStatus);
}

void RewardView::SetCollectStatus(CollectStatus collectStatus) {
  // The same status again neither restarts nor cuts short a running animation.
  if (std::exchange(_collectStatus, collectStatus) != collectStatus) {
    _unlocking.Stop();
    // A finished unlock leaves the lock at scale 0, and a stopped one somewhere on the way.
    _view.lockIndicator->SetScale(1).SetRotation(0);
    if (collectStatus == CollectStatus::canCollect) _unlocking = Run(Unlock());
  }
  ShowRewards(IsUnlocking() || collectStatus == CollectStatus::cantCollect);
}

Sequence RewardView::Unlock() {
  co_await Tween(_view.lockIndicator)
      .PunchRotation(18, 0.45f, 5)
      .ScaleTo(1.35f, 0.45f)
      .Then()
      .ScaleTo(0, 0.12f);
  ShowRewards(false);
  OnUnlockAnimationEnded.Raise();
}

void RewardView::ShowRewards(bool locked) {
  const bool ready = _collectStatus == CollectStatus::canCollect;
  const bool collected = _collectStatus == CollectStatus::collected;
  _view.lockIndicator->SetActive(locked);
  _view.readyIndicator->SetActive(ready);
  _view.claimedIndicator->SetActive(collected);
  for (std::size_t i = 0; i < _itemViews.size(); ++i) {
    // With _dontShowRewardsOnLock, the items appear only between the opening of the lock and the
    // claim.
    _itemViews[i]->SetActive(i < _data.size() && (!_dontShowRewardsOnLock || (ready && !locked)));
    _itemViews[i]->ShowValue(!collected);
  }
}

void ValueRewardView::SetData(const ValueRewardData& valueRewardData, bool dontShowRewardsOnLock) {
  _valueRewardData = valueRewardData;
  RewardView::SetData(valueRewardData.rewards, valueRewardData.collectStatus, dontShowRewardsOnLock);
  SetValue(valueRewardData.value);
}
