/*
 * Gives the rest of the game static access to one DailyRewardsManager, which is made on first use
 * from the plugin configuration. Calls that claim or change something are passed on to it, and the
 * getters read its calendar. Init can also announce the current state through the events. A
 * component that survives scene changes offers part of this through the IDailyRewards interface.
 */
#include "menu/rewards/daily/DailyRewards.h"

#include "core/Settings.h"
#include "player/bootstrap/TavrinOfflinePlugins.h"
#include "player/rewards/IDailyRewards.h"

namespace {

// Empty until Init fills it, then kept for the rest of the run.
std::optional<DailyRewardsManager> manager;

DailyRewardsManager& Manager() {
  // Without the events, so that a plain getter doesn't set off listeners. Init returns with a
  // manager in every case.
  if (!manager) DailyRewards::Init(false);
  return *manager;
}

// Holds no state of its own, so it makes no difference whether a caller uses it or DailyRewards
// directly.
class DailyRewardsLink : public Component, public IDailyRewards {
 public:
  void Init(bool triggerActions) override { DailyRewards::Init(triggerActions); }
  void RemoveAllListeners() override { DailyRewards::RemoveAllListeners(); }
  void SetDailyRewardsWithStreak(const DailyRewardsWithStreakRewards& table) override {
    DailyRewards::SetDailyRewardsWithStreak(table);
  }
};

}  // namespace

void AttachDailyRewards(Node& parent) {
  // The node outlives its scene, so a later scene finds the first one and adds no second.
  if (!IDailyRewards::Find())
    parent.Add("DailyRewards").Attach<DailyRewardsLink>().GetNode().KeepAcrossScenes();
}

void DailyRewards::Init(bool triggerActions) {
  // Asking for the configuration may start the bootstrap, which comes here too.
  const DailyRewardConfig& config = TavrinOfflinePlugins::GetPluginConfigData().DailyReward;
  // Tested after the configuration is fetched, because a nested call may have made the manager
  // meanwhile. Replacing it would also invalidate the references that the getters have handed out.
  if (manager) return;
  manager.emplace(config.Testing || Settings::Get().testMode, config.ResetOnStreakBreak,
                  config.CanClaimMissedRewards);
  if (!triggerActions) return;
  // Only now, with the manager in place, can listeners call the getters. The rewards are announced
  // before their availability.
  OnDailyRewardsUpdated.Raise(GetDailyRewards());
  OnDailyRewardsWithStreakUpdated.Raise(GetDailyRewardsWithStreakRewards());
  manager->AnnounceAvailability();
}

void DailyRewards::RemoveAllListeners() {
  // Listeners that signed up before the first Init are kept.
  if (!manager) return;
  OnDailyRewardsUpdated.Clear();
  OnDailyRewardsWithStreakUpdated.Clear();
  OnDailyRewardAvailable.Clear();
  OnStreakUpdated.Clear();
}

void DailyRewards::SetDailyRewardsWithStreak(const DailyRewardsWithStreakRewards& dailyRewardsData) {
  Manager().SetDailyRewardsWithStreak(dailyRewardsData);
}

void DailyRewards::ClaimTheDailyReward(const DailyRewardsData& dataToClaim, ClaimSuccess success,
                                       ClaimFailure failure) {
  // The last argument tells a catch-up from a claim of today's reward; both take the same path in
  // the manager.
  Manager().ClaimTheDailyReward(dataToClaim, success, failure, false);
}

void DailyRewards::ClaimMissedReward(const DailyRewardsData& dataToClaim, ClaimSuccess success,
                                     ClaimFailure failure) {
  Manager().ClaimTheDailyReward(dataToClaim, success, failure, true);
}

bool DailyRewards::ClaimStreakRewards(int streakRewardsToClaim) {
  return Manager().ClaimStreakRewards(streakRewardsToClaim);
}

const DailyRewardsWithStreakRewards& DailyRewards::GetDailyRewardsWithStreakRewards() {
  // A reference to the live set, not a snapshot: later claims show through it.
  return Manager().Calendar().set;
}

const std::vector<DailyRewardsData>& DailyRewards::GetDailyRewards() {
  return Manager().Calendar().set.dailyRewards;
}
int DailyRewards::GetDailyRewardStreak() { return Manager().Calendar().streak; }
LocalTime DailyRewards::GetClaimingDate() { return Manager().Calendar().claimDate; }
LocalTime DailyRewards::GetDailyRewardStartingDate() { return Manager().Calendar().startingDate; }

bool DailyRewards::IsDailyRewardAvailable(bool includeMissedItems) {
  const DailyRewardsData* today = Manager().RewardToClaim();
  if (today && today->collectStatus == CollectStatus::canCollect) return true;
  // Days get the status missedToCollect only when the rules allow catching up, so otherwise the
  // count is 0 and the flag changes nothing.
  return includeMissedItems && Manager().Calendar().MissedCount() > 0;
}

bool DailyRewards::IsTesting() { return Manager().IsTesting(); }
LocalTime DailyRewards::GetTestDate() { return Manager().GetTestDate(); }
void DailyRewards::SetTestCurrentDate(LocalTime dateTime, bool reset) {
  Manager().SetTestCurrentDate(dateTime, reset);
}
