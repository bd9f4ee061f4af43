// The face of the collect panel: one reward with an offer to multiply it, or a list of rewards, above the
// Collect button. What is collected is up to RewardCollectingScript.
#pragma once

#include "ads/buttons/RewardMultiplierWithAd.h"
#include "menu/rewards/collect/RewardSingleItem.h"
#include "player/rewards/IRewardCollector.h"
#include "ui/widgets/ButtonAdvance.h"

class CollectPanel : public Component {
 public:
  struct View {
    Ref<Node> content, singleReward, multipleRewards;
    Ref<Image> RewardItemImage, TitleImage;
    Ref<Label> rewardValueText, rewardMultiplierText, RewardMessageText;
    Ref<ButtonAdvance> collectButton;
    Ref<RewardMultiplierWithAd> BtnRewardMultiplierWithAd;
  };

  explicit CollectPanel(View view);

  void ShowSingle(const CollectPanelRequest& request);
  void ShowMultiple(const std::vector<RewardData>& rewards, bool autoCollect);
  void HideCells();
  void Hide(float seconds = kFadeSeconds);

  Event<> OnCollectClicked;  // Once per showing.
  Event<int> OnMultiplied;   // The ad has paid: the new amount.

  bool ShowExtraAddedValue = false;
  float FirstScale = 1.6f, LastScale = 1;
  float HoverDuration = 0.5f, HoverHeight = 90;
  float JumpDuration = 0.45f, JumpPower = 90;
  Ease MultiplierScaleEase = Ease::InQuad;
  float ValueIncreaseDuration = 1;

 private:
  static constexpr float kFadeSeconds = 0.25f;

  void Open(bool single, bool collectable);
  void Offer(const CollectPanelRequest& request);
  void CollectClicked();
  Sequence ShowMultipliedRewardValue(int rewardAmount, int finalReward);

  View _view;
  std::vector<Ref<RewardSingleItem>> _rewardsUiList;
  Running _fade, _entrance, _rewardMultiplierSequence;
  bool _awaitsCollect = false;
};
