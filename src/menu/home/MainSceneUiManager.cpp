/*
 * Decides which panels the home screen opens by itself, and opens the others on request. Start
 * waits for a clear screen, then DisplayLevelUpIfPossible offers compensation, a level-up or
 * neither. If neither is due, it raises ActionLevelUpComplete, which leads to the rate prompt, and
 * queues one reward pop-up for when the screen is clear again. The panel fields are filled from
 * outside, and the preferences remember the last level and the last pop-up across visits.
 */
#include "menu/home/MainSceneUiManager.h"

#include "ads/buttons/RewardedAdButton.h"
#include "core/log/PrintLog.h"
#include "core/log/ReportsLog.h"
#include "core/network/NetworkUtility.h"
#include "core/push/FCMManager.h"
#include "core/remote/RemoteConfigHelper.h"
#include "core/state/TavrinConstants.h"
#include "menu/levelup/UpdateCompensationRewardHandler.h"
#include "menu/rate/RateGameScript.h"
#include "menu/rewards/collect/RewardCollectingScript.h"
#include "platform/Prefs.h"
#include "player/achievements/Achievements.h"
#include "player/bootstrap/TavrinOfflinePluginsHelper.h"
#include "player/profile/Profile.h"
#include "player/rewards/RewardsDataHandler.h"
#include "ui/audio/MainAudioManager.h"
#include "ui/dialogue/Leaving.h"
#include "ui/dialogue/MessagePanelsHandler.h"
#include "ui/panels/ScenePanelsManager.h"

namespace {

// The numbers are those used in the remote priority list: 1 daily rewards, 2 wheel, 3
// achievements, 4 free rewards. Changing the order here would change what a configured list opens.
enum PopUpCode { kDailyRewards = 1, kSpinWheel, kAchievements, kFreeRewards };

// There is nothing to compensate, and the welcome coins have the visit to themselves.
bool IsFirstVisitOfANewPlayer() {
  return !TavrinConstants::LevelUpRewardsCompensated() && Profile::GetPlayerLevel() <= 1;
}

bool IsScreenClear() {
  // A collection can still be running with no panel open, so both have to be asked.
  return !ScenePanelsManager::GetInstance()->IsPanelOpen() &&
         !RewardCollectingScript::GetInstance()->IsBusy();
}

}  // namespace

MainSceneUiManager::MainSceneUiManager() {
  Listen(ActionLevelUpComplete, &MainSceneUiManager::ShowRatePanelAutomatically);
  Listen(PanelsHandlerEvent::OnRequestExitPanelOpen, &MainSceneUiManager::AskToExit);
  Listen(RewardedAdButton::OnFreeRewardsRequested, &MainSceneUiManager::ShowPanelFreeRewards);
}

void MainSceneUiManager::Start() {
  ReportsLog::AnalyticsLog("GO_TO_HOME");
  TavrinConstants::CurrentScene = TavrinConstants::SceneNames::MAIN_SCENE;
  if (auto* audio = MainAudioManager::GetInstance()) audio->TryPlayMusic();
  if (auto* plugins = TavrinOfflinePluginsHelper::GetInstance()) plugins->GiveFirstTimeLogin();
  if (IsFirstVisitOfANewPlayer()) {
    // Marked at once, so that later visits take the other branch and new levels go through the
    // ordinary level-up panel instead of compensation.
    TavrinConstants::SetLevelUpRewardsCompensated(true);
  } else {
    Run(OnceTheScreenIsClear(&MainSceneUiManager::DisplayLevelUpIfPossible));
  }
  if (auto* push = FCMManager::GetInstance();
      push && Profile::GetPlayerStats(EPlayerStats::games_started) > 0)
    push->InitFCM();
}

void MainSceneUiManager::DisplayLevelUpIfPossible() {
  // Compensation comes first because it covers all levels up to the present one, which the
  // level-up panel would otherwise claim.
  if (!TavrinConstants::LevelUpRewardsCompensated()) return Compensate();
  if (TavrinConstants::LastLevel() < Profile::GetPlayerLevel()) {
    PrintLog::Log("Display Level Up");
    return Show(PanelLevelUp);
  }
  // This may open the rate panel, which is why the pop-up waits for a clear screen once more.
  ActionLevelUpComplete.Raise();
  Run(OnceTheScreenIsClear(&MainSceneUiManager::PopUpForRewardCollection));
}

Sequence MainSceneUiManager::OnceTheScreenIsClear(void (MainSceneUiManager::*step)()) {
  co_await Until(IsScreenClear);
  (this->*step)();
}

void MainSceneUiManager::DisplayLevelUpIfReached() {
  // Without this check, each collection of XP at an unchanged level would raise
  // ActionLevelUpComplete and bring up the rate prompt or a pop-up.
  if (TavrinConstants::LastLevel() < Profile::GetPlayerLevel()) DisplayLevelUpIfPossible();
}

void MainSceneUiManager::Compensate() {
  const int level = Profile::GetPlayerLevel();
  const auto [coins, gems] =
      RewardsDataHandler::GetInstance()->GetRewardsData().GetLevelUpRewardsUpToLevel(level);
  auto& panel = BuildCompensationPanel(GetNode());
  panel.SetValues(level, coins, gems);
  panel.SetActive(true);
  // Recorded only on collection, so that closing the app over the panel does not forfeit the gift.
  Listen(panel.OnCollected, [level] {
    // The stored level is the one the amounts were worked out for. If the panel was built at level
    // 6 and the player has reached 7 by collection, level 7 still gets its own level-up.
    TavrinConstants::SetLastLevel(level);
    TavrinConstants::SetLevelUpRewardsCompensated(true);
  });
}

void MainSceneUiManager::ShowRatePanelAutomatically() {
  // Both ways end in ActionRatePanelDisplayed, here directly or later through the panel's
  // OnClosed, so whoever waits for it is not left hanging.
  RateGameScript::CanShowRatePanel() ? PanelRate->Show() : ActionRatePanelDisplayed.Raise();
}

void MainSceneUiManager::PopUpForRewardCollection() {
  const auto& priority = RemoteConfigHelper::RewardPopUpPriority;
  // Without a priority list the session flag stays as it is, so a later call can try again.
  if (_rewardPopupShownForSession || !priority) return;
  // Set before the search, so with per_session on, later calls stop even if this one finds nothing
  // due.
  _rewardPopupShownForSession = priority->per_session;

  constexpr auto key = TavrinConstants::Key::KEY_LAST_POP_UP_VALUE;
  const int count = priority->priority_array.size(), last = Prefs::GetInt(key, -1);
  // With four entries and cycling on, a last index of 1 starts the search at 2. A last index of 3,
  // none stored, or cycling off starts it at 0.
  const bool goesOn = priority->cycle_priority && last >= 0 && last < count - 1;
  for (int i = goesOn ? last + 1 : 0; i < count; ++i) {
    // Stored before the attempt, so entries that are not due count as visited. If nothing is due
    // up to the end, the last index is kept and the next search begins at 0; one search does not
    // wrap round.
    Prefs::SetInt(key, i);
    if (TryPopUp(priority->priority_array[i])) break;
  }
}

bool MainSceneUiManager::TryPopUp(int code) {
  // Returns whether the reward was due, which tells the loop to stop at the first one that is.
  const auto openIf = [this](bool due, void (MainSceneUiManager::*open)()) {
    if (due) (this->*open)();
    return due;
  };
  switch (code) {
    case kDailyRewards:
      return openIf(PanelDailyRewards.hasReward(), &MainSceneUiManager::ShowDailyRewardPanel);
    case kSpinWheel: return openIf(PanelSpinWheel.hasReward(), &MainSceneUiManager::ShowSpinWheelPanel);
    case kAchievements:
      return openIf(Achievements::HasUnclaimed(), &MainSceneUiManager::ShowAchievementsPanel);
    case kFreeRewards: return openIf(PanelFreeRewards.hasReward(), &MainSceneUiManager::ShowPanelFreeRewards);
    default: return false;
  }
}

void MainSceneUiManager::Show(Ref<Node> panel) {
  if (panel) panel->SetActive(true);
}

void MainSceneUiManager::ShowPanelFreeRewards() {
  // Asks for an ad ahead of time; the panel opens whether or not one is ready.
  if (auto* ads = AdService::Find()) ads->LoadRewardAdIfNotLoaded();
  Show(PanelFreeRewards.panel);
}

void MainSceneUiManager::ShowAchievementsPanel() {
  if (!PanelAchievement) return;
  // Achievements already loaded can be shown offline. The message appears only when there is
  // neither a network nor data.
  if (NetworkUtility::IsNetworkAvailable() || !Achievements::GetAllAchievementsData().empty())
    return Show(PanelAchievement);
  if (auto* messages = MessagePanelsHandler::GetInstance()) messages->ShowNoInternetPanel(true);
}

void MainSceneUiManager::ShowTutorialForRewardCollection() {
  if (!TavrinConstants::CanShowTutorialForRewardCollection()) return;
  // Cleared before the panel opens, so the reward showing happens once; later clicks take the
  // plain path in ShowTutorial.
  TavrinConstants::SetCanShowTutorialForRewardCollection(false);
  // Keeps the automatic reward pop-ups from following on the tutorial.
  _rewardPopupShownForSession = true;
  Show(PanelTutorial);
}

void MainSceneUiManager::ShowTutorial() {
  TavrinConstants::CanShowTutorialForRewardCollection() ? ShowTutorialForRewardCollection()
                                                        : Show(PanelTutorial);
}

void MainSceneUiManager::AskToExit() { Leaving::AskToLeaveTheGame(); }
