/*
 * Chooses which achievements the panel lists and keeps one row for each. Opening the panel shows
 * what the store has; if that is nothing, it asks for a download and waits. Either the updated
 * list or the timeout ends the wait, and both finish in ShowRows.
 */
#include "player/achievements/AchievementPanelComponents.h"

#include <algorithm>
#include <set>

#include "core/log/PrintLog.h"
#include "core/timers/TaskTimeOut.h"
#include "player/achievements/AchievementDataHandler.h"
#include "player/achievements/Achievements.h"

namespace {

constexpr auto kLoadTimeOutKey = "timeout_for_achievement_data_loading";
constexpr float kLoadSeconds = 7;

// Unlocked records sort before locked ones, and smaller targets first within both. If a category
// has 10 claimed, 25 unlocked, and 50 and 100 locked, the list gets 25 and 50.
AchievementRefs ClaimsThenNextGoals(AchievementRefs all) {
  std::ranges::stable_sort(all, {}, [](const AchievementRef& record) {
    return std::pair(record->locked, record->unlockCondition.valueToUnlock);
  });
  AchievementRefs listed;
  std::set<std::string_view> categoriesWithGoal;
  for (const AchievementRef& record : all) {
    if (record->claimed) continue;
    if (!record->locked || categoriesWithGoal.insert(record->unlockCondition.identifier).second)
      listed.push_back(record);
  }
  return listed;
}

}  // namespace

// Ends both halves of a wait, so neither the timeout nor a late list touches a closed panel.
void AchievementPanelComponents::OnDisable() {
  TaskTimeOut::Cancel(kLoadTimeOutKey);
  _waitingForAchievementList.Leave();
}

void AchievementPanelComponents::DisplayAchievements() {
  const AchievementRefs& all = Achievements::GetAllAchievementsData();
  ShowRows(ClaimsThenNextGoals(all));
  // Follows ShowRows, which hides the loading panel that this call puts up.
  if (all.empty()) AttemptToFetchAchievementsData();
}

void AchievementPanelComponents::ShowRows(const AchievementRefs& listed) {
  _view.LoadingPanelScript->ShowLoadingPanel(false);
  _view.NoDataInfoObject->SetActive(listed.empty());
  // Surplus rows go from the end and missing ones are added; then each row is bound again, since
  // the order may have changed.
  for (; _rows.size() > listed.size(); _rows.pop_back()) _rows.back()->GetNode().Destroy();
  while (_rows.size() < listed.size())
    _rows.push_back(_view.AchievementItemPrefab(_view.Container->Content()));
  for (std::size_t i = 0; i < listed.size(); ++i) _rows[i]->UpdateAchievementDetails(listed[i]);
  _view.Container->ScrollToStart();
}

void AchievementPanelComponents::AttemptToFetchAchievementsData() {
  _view.LoadingPanelScript->ShowLoadingPanel(true);
  _view.NoDataInfoObject->SetActive(false);
  PrintLog::Log("Listening to achievement obtain event");
  // Subscribed before the request below, so a list that arrives during that call is not missed.
  _waitingForAchievementList =
      Listen(Achievements::OnAchievementListUpdated, &AchievementPanelComponents::AchievementsObtained);
  if (auto* handler = AchievementDataHandler::GetInstance()) handler->RemoteConfigFetched();
  TaskTimeOut::NewTimeOut(*this, kLoadTimeOutKey, kLoadSeconds, [this] { AchievementListingTimeOut(); });
}

void AchievementPanelComponents::AchievementListingTimeOut() {
  PrintLog::Log("Achievement listing wait timeout");
  // Shows the notice for an empty list. The subscription stays, so a later download still fills
  // the open panel.
  ShowRows({});
}

void AchievementPanelComponents::AchievementsObtained(const AchievementRefs& all) {
  PrintLog::Log("Achievements Obtained: {}", all.size());
  TaskTimeOut::Cancel(kLoadTimeOutKey);
  ShowRows(ClaimsThenNextGoals(all));
}
