// The daily rewards panel: a tile for each day of the cycle above the streak. A tap claims today's reward, or
// offers to catch a missed day up for an ad. Activate its node to open it.
#pragma once

#include "engine/widgets/ScrollView.h"
#include "menu/rewards/daily/DailyRewardItemView.h"
#include "ui/widgets/ItemListController.h"

class ContinuousRewardHandler;
class DialogueBox;

class DailyRewardListViewController : public ItemListController<DailyRewardsData, DailyRewardItemView> {
 public:
  struct View {
    Ref<ScrollView> days;
    Ref<Node> NoResultPanel;
    Ref<ContinuousRewardHandler> streakProgressHandler;
    Ref<DialogueBox> AdWatchConfirmationPanel;
  };

  DailyRewardListViewController(View view, Prefab tile);

  void ItemSelected(DailyRewardsData dataClicked);
  void CloseThePanel() { SetActive(false); }

 private:
  void OnEnable() override;

  void Reload();
  void FillTiles();
  void ScrollTo(const Node& tile);
  void StreakUpdated(int streakValue);
  void ClaimAfterRewardAds(const DailyRewardsData& dataToClaim);
  void ShowRewardAds(const DailyRewardsData& dataToClaim);
  void ClaimSuccess(const DailyRewardsData& claimed, bool catchUpReward);

  View _view;
  bool _loadStreakOnDataLoading = true;  // The next load sets the bar without an animation.
};

Node& BuildDailyRewardsPanel(Node& parent);  // Hidden at first.
