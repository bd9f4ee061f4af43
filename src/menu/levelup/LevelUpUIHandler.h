// Celebrates the levels gained since TavrinConstants::LastLevel, one screen each, and pays their rewards.
// Activate its node to begin.
#pragma once

#include "engine/widgets/Button.h"
#include "menu/levelup/RewardIconUI.h"
#include "ui/widgets/AnimationTriggerHandler.h"

class LevelUpUIHandler : public Component {
 public:
  struct View {
    Ref<Label> lastLevelText, newLevelText, XPPointsText;
    Ref<Graphic> XPSlider;
    Ref<Node> ItemsToHideOnSliderUpdated, rewardIconLayoutGroup;
    Ref<Button> BtnCollect, BtnSkip;
    Ref<AnimationTriggerHandler> opening;
  };

  explicit LevelUpUIHandler(const View& view);

  void ShowAllRewards();
  void HideAllRewards();

  Event<> OnCompleted;  // After the last screen.

 private:
  void OnEnable() override { LevelUp(); }

  void LevelUp();
  void InitializeLevelUpScreen(int xpOfTheLevel);
  Sequence FillXpSlider();
  void ShowRewards();
  void CollectLevelUpRewards();
  void SkipLevelUp();
  void Finish();

  View _view;
  std::vector<Ref<RewardIconUI>> _rewardIconPool;
  int _level = 1;  // The one that has been completed.
  int _fliesUnderWay = 0;
};

LevelUpUIHandler& BuildLevelUpPanel(Node& parent);
