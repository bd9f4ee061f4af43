// Runs the main menu. A visit opens with one of three things: the one-time compensation, the level-up
// screens, or the rate prompt and then one reward pop-up. None of them opens over another panel. It also
// opens the menu's panels; one that is not set stays shut.
#pragma once

#include "core/util/Singleton.h"

class RateGameScript;

class MainSceneUiManager : public Component, public Singleton<MainSceneUiManager> {
 public:
  // A panel that the menu may open by itself while something waits in it.
  struct RewardPanel {
    Ref<Node> panel;
    std::function<bool()> hasReward = [] { return false; };
  };

  MainSceneUiManager();

  void DisplayLevelUpIfPossible();
  void DisplayLevelUpIfReached();  // For XP that arrives during the visit.
  void PopUpForRewardCollection();

  void ShowProfilePanel() { Show(ProfilePanel); }
  void ShowAvatarPanel() { Show(AvatarPanel); }
  void ShowSettingPanel() { Show(SettingPanel); }
  void ShowAboutUsPanel() { Show(AboutPanel); }
  void ShowOSPanel() { Show(OSPanel); }
  void ShowDailyRewardPanel() { Show(PanelDailyRewards.panel); }
  void ShowSpinWheelPanel() { Show(PanelSpinWheel.panel); }
  void ShowPanelFreeRewards();
  void ShowAchievementsPanel();
  void ShowCompletedAchievementsPanel() { Show(PanelCompletedAchievements); }
  void ShowTutorialForRewardCollection();  // Only until it has been seen.
  void ShowTutorial();

  Event<> ActionLevelUpComplete;     // No level-up is left to show.
  Event<> ActionRatePanelDisplayed;  // The rate prompt was closed, or was not due.

  RewardPanel PanelDailyRewards, PanelSpinWheel, PanelFreeRewards;
  Ref<Node> PanelAchievement, PanelCompletedAchievements;
  Ref<Node> PanelLevelUp, PanelTutorial, ProfilePanel, AvatarPanel, SettingPanel, AboutPanel, OSPanel;
  Ref<RateGameScript> PanelRate;

 private:
  static void Show(Ref<Node> panel);

  void Start() override;
  Sequence OnceTheScreenIsClear(void (MainSceneUiManager::*step)());
  void Compensate();
  void ShowRatePanelAutomatically();
  bool TryPopUp(int code);
  void AskToExit();

  static inline bool _rewardPopupShownForSession = false;
};
