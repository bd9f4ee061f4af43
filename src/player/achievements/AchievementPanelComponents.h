// The achievements panel: everything that can be claimed, then the next goal of each category. It fills
// itself whenever it is shown, and waits for a download if there are no achievements at all.
#pragma once

#include "core/util/Singleton.h"
#include "engine/widgets/ScrollView.h"
#include "player/achievements/AchievementDetailsItem.h"
#include "ui/widgets/LoadingPanel.h"

class AchievementPanelComponents : public Component, public Singleton<AchievementPanelComponents> {
 public:
  struct View {
    Ref<ScrollView> Container;
    AchievementDetailsItem& (*AchievementItemPrefab)(Node& parent);
    Ref<Node> NoDataInfoObject;
    Ref<LoadingPanel> LoadingPanelScript;
  };

  explicit AchievementPanelComponents(const View& view) : _view(view) { SetInstance(*this); }

  void ClosePanelAchievement() { SetActive(false); }

  Event<> OnXpCollected;  // A claim's XP has arrived, and may have raised the level.

 private:
  void OnEnable() override { DisplayAchievements(); }
  void OnDisable() override;

  void DisplayAchievements();
  void AttemptToFetchAchievementsData();
  void AchievementListingTimeOut();
  void AchievementsObtained(const AchievementRefs& all);
  void ShowRows(const AchievementRefs& listed);

  View _view;
  std::vector<Ref<AchievementDetailsItem>> _rows;  // Reused from one opening to the next.
  Subscription _waitingForAchievementList;
};
