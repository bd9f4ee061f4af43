// Rewards behind a lock, which springs open when they can be collected. ValueRewardView is a milestone of the
// streak: it adds the value at which that happens.
#pragma once

#include "core/remote/RewardRecords.h"
#include "engine/widgets/Button.h"
#include "menu/rewards/daily/ItemImageValue.h"

class RewardView : public Component {
 public:
  struct View {
    Ref<Button> button;
    Ref<Node> itemsContainer, lockIndicator, claimedIndicator, readyIndicator;
    std::function<ItemImageValue&(Node& container)> itemPrefab;
  };

  explicit RewardView(View view);

  void SetData(std::vector<RewardData> data, CollectStatus collectStatus, bool dontShowRewardsOnLock);
  void SetCollectStatus(CollectStatus collectStatus);
  bool IsUnlocking() const { return _unlocking.IsRunning(); }

  // OnUnlockAnimationEnded is raised after the lock has been hidden and the items updated.
  Event<> OnSelected, OnUnlockAnimationEnded;

 private:
  Sequence Unlock();
  void ShowRewards(bool locked);

  View _view;
  std::vector<RewardData> _data;
  // Never shorter than _data once SetData has run; entry i shows _data[i], and the surplus is
  // hidden.
  std::vector<Ref<ItemImageValue>> _itemViews;
  // Starts locked, so a first SetData with canCollect plays the unlock animation too.
  CollectStatus _collectStatus = CollectStatus::cantCollect;
  bool _dontShowRewardsOnLock = false;
  Running _unlocking;
};

class ValueRewardView : public RewardView {
 public:
  ValueRewardView(View view, Ref<Label> unlockValueText)
      : RewardView(std::move(view)), _unlockValueText(unlockValueText) {}

  // Hides the base's SetData instead of overriding it, so call it on the milestone's own type.
  void SetData(const ValueRewardData& valueRewardData, bool dontShowRewardsOnLock);
  const ValueRewardData& GetData() const { return _valueRewardData; }
  void SetValue(int value) { _unlockValueText->SetText(UnlockValueLabel + std::to_string(value)); }

  // Goes in front of the value when SetValue runs. Set it before SetData, as a later change leaves
  // the text as it was.
  std::string UnlockValueLabel;

 private:
  Ref<Label> _unlockValueText;
  ValueRewardData _valueRewardData;
};
