// The remote values that the last run cached, as a start reads them before the first fetch, and what takes
// them over at once: the player services, the menu's update prompt and the daily set. Each line of the input
// is KEY=VALUE as for the menu's target; the cache's keys begin with REMOTE_CACHE. The game's own readers run
// afresh for every input, as at a start; what they took must save and read back the same.
#include "app/update/GameUpdateHelper.h"
#include "core/remote/RemoteConfigHelper.h"
#include "core/state/TavrinConstants.h"
#include "fuzz/FuzzHost.h"
#include "fuzz/PreferenceLines.h"
#include "fuzz/Rules.h"
#include "menu/rewards/daily/DailyRewardsManager.h"
#include "platform/Files.h"
#include "player/bootstrap/TavrinOfflinePlugins.h"
#include "player/bootstrap/TavrinOfflinePluginsHelper.h"
#include "support/Screen.h"

namespace {

using Fuzz::Require;

// The remote records, empty until a start, which gives each the cached value or, where that does not read,
// the shipped one.
template <class Visit>
void ForEachRecord(Visit visit) {
  using Remote = RemoteConfigHelper;
  visit(Remote::AppUpdate), visit(Remote::DailyRewardsDataRemote), visit(Remote::FreeRewardsDataRemote);
  visit(Remote::NotificationDataRemote), visit(Remote::RateFrequencyData), visit(Remote::RatePanelDatas);
  visit(Remote::GameLocationsDataRemote), visit(Remote::LevelUpRewardsDataRemote),
      visit(Remote::AdNetworksData);
  visit(Remote::IntAdRuleForGameDiscard), visit(Remote::IntAdRuleForGameEnd),
      visit(Remote::IntAdRuleForGameStart);
  visit(Remote::IntAdRuleForNewGame), visit(Remote::RecBannerAdRule), visit(Remote::RewardPopUpPriority);
}

// What the splash starts: the remote values from the cache, the player services that take them over, and the
// menu's update check.
void StartServices() {
  TavrinConstants::UpdateAsked = false;
  // As at a start, so that the last input's values cannot pass for the shipped ones.
  ForEachRecord([](auto& record) { record.reset(); });
  Node& start = Engine::Get().SceneRoot().Add("Start");
  // The shipped values are an asset: read once, they are the same for every input.
  static const auto shipped = RemoteConfigController::ShippedDefaults();
  start.Attach<RemoteConfigHelper>(std::string(), shipped);
  auto& helper = start.Attach<TavrinOfflinePluginsHelper>();
  start.Add("Update").Attach<GameUpdateHelper>();
  Fuzz::Frames(1);
  ForEachRecord([](const auto& record) { Require(record.has_value(), "a record holds neither value"); });
  const EUpdateType update = helper.GetUpdateRequirement();
  Require(TavrinConstants::UpdateAsked, "the update check never ran");
  const bool prompted = !Screen::ActiveNamed("UpdatePrompt").empty();
  Require(prompted == (update != EUpdateType::noUpgrade), "the update prompt does not match the update");
  // Before the empty address's fetch would replace the cached values.
  start.Destroy();
}

void CheckDailySet() {
  const auto& set = RemoteConfigHelper::DailyRewardsDataRemote;
  const DailyRewardConfig& config = TavrinOfflinePlugins::GetPluginConfigData().DailyReward;
  // What a start saves of the calendar; the next start must save the same.
  const auto start = [&] {
    const bool kept = Files::Exists("daily_reward_file.txt");
    DailyRewardsManager daily(false, config.ResetOnStreakBreak, config.CanClaimMissedRewards);
    if (set) daily.SetDailyRewardsWithStreak(*set);
    const DailyCalendar& days = daily.Calendar();
    Require(days.streak >= 0 && days.dayToCollect >= 1, "a negative streak or day");
    // Nothing kept a set at the first start, so one with a name is new and starts the calendar afresh.
    if (set && !set->id.empty() && !kept)
      Require(days.streak == 0 && days.dayToCollect == 1, "a new set did not start the calendar afresh");
    Require(!set || days.statuses.size() == days.set.dailyRewards.size(),
            "a status for no day, or a day without one");
    std::vector<std::string> saved{Files::Read("daily_reward_file.txt").value_or("")};
    for (const char* key : {"daily_reward_collect_status", "starting_date_for_daily_rewards",
                            "daily_reward_claim_date", "key_daily_streak_reward_collected_value"})
      saved.push_back(Prefs::GetString(key));
    saved.push_back(std::to_string(Prefs::GetInt("daily_reward_streak_day")));
    return saved;
  };
  const auto saved = start();
  Require(start() == saved, "the daily calendar changed over a start");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Fuzz::FreshStart();
  Fuzz::StorePreferenceLines(std::string_view(reinterpret_cast<const char*>(data), size));
  StartServices();
  CheckDailySet();
  // Leaves nothing of this input behind: libFuzzer takes what an input keeps for a leak, and runs it again.
  Fuzz::Frames(1);
  Fuzz::FreshStart();
  Fuzz::EndInput();
  return 0;
}
