// A row of the achievements panel. A claim is stored first; then the rewards fly to the player's counters.
#pragma once

#include "engine/draw/Box.h"
#include "engine/widgets/Button.h"
#include "player/achievements/AchievementData.h"
#include "player/achievements/RewardAmount.h"

class AchievementDetailsItem : public Component {
 public:
  struct View {
    Ref<Image> picture;
    Ref<Label> heading, TxtTitle;
    Ref<Box> SliderProgress;
    Ref<Label> TxtAchievedValue, TxtTargetValue;
    RewardAmounts amounts;
    Ref<Button> BtnClaim, BtnGo;
    Ref<Node> BgCompletedIndicator, TxtClaimed;
  };

  explicit AchievementDetailsItem(const View& view);

  void UpdateAchievementDetails(AchievementRef data);
  // isClaimed matters only together with isUnlocked: a locked row shows the Go button either way.
  void SetUnlockState(bool isUnlocked, bool isClaimed);
  void SetProgress(int achievedValue, int targetValue);

 private:
  void ClaimAchievement();
  void ClaimSuccess(const AchievementData& claimed);
  void CollectXp(const ItemData& item, int amount);
  void CollectCurrency(const ItemData& item, int amount);
  void BtnGoClicked();

  View _view;
  // Shares the store's record instead of copying it. Claim looks for this very object in the list,
  // so a copy would be refused as not found. Empty until the first UpdateAchievementDetails.
  AchievementRef AchData;
};
