/*
 * Moves the daily calendar between storage and memory and tells listeners what changed.
 * DailyCalendar decides which day can be claimed; this code hands it the time from Now(), saves
 * the outcome and then raises the events. A start runs Load, FindToday and LoadDailyRewards in
 * that order, since the later two work on the stored values. A new set or a new test date goes
 * through LoadDailyRewards again, while a refused claim saves nothing.
 */
#include "menu/rewards/daily/DailyRewardsManager.h"

#include "core/log/PrintLog.h"
#include "core/log/ReportsLog.h"
#include "core/scenes/TavrinUtil.h"
#include "core/storage/FileCRUD.h"
#include "menu/rewards/daily/DailyRewards.h"
#include "platform/Prefs.h"
#include "player/rewards/RewardItemList.h"

namespace {

using namespace DateAndTimeHelper;

constexpr auto KEY_DAILY_REWARD_FILE_NAME = "daily_reward_file";
constexpr auto KEY_DAILY_REWARD_COLLECT_STATUS = "daily_reward_collect_status";
constexpr auto KEY_STREAK_REWARD_COLLECTED_STATUS = "key_daily_streak_reward_collected_value";
constexpr auto KEY_DAILY_REWARD_CLAIM_DATE = "daily_reward_claim_date";
constexpr auto KEY_DAILY_REWARD_STREAK = "daily_reward_streak_day";
constexpr auto KEY_STARTING_DATE_DAILY_REWARDS = "starting_date_for_daily_rewards";
constexpr auto kTestDateKey = "ttDate";

// Unlike the other dates, the claim date is stored month first.
std::string ClaimDateText(LocalTime date) {
  // The empty text is shorter than 10 characters, so ParseClaimDate turns it back into kZeroDate.
  return date == kZeroDate ? "" : ToFormat(date, "MM/dd/yyyy HH:mm:ss");
}

// Puts the year first for ToDate: "03/07/2025 10:15:00" becomes "2025-03-07 10:15:00". Shorter
// text must leave early, as substr throws when it starts past the end.
LocalTime ParseClaimDate(std::string_view text) {
  if (text.size() < 10) return kZeroDate;
  return ToDate(
      fmt::format("{}-{}-{}{}", text.substr(6, 4), text.substr(0, 2), text.substr(3, 2), text.substr(10)));
}

std::optional<DailyRewardsWithStreakRewards> ParseSavedSet(std::string_view text) {
  auto set = Json::Parse<DailyRewardsWithStreakRewards>(text);
  if (!set) ReportsLog::CrashExceptionLog("Failed to load the saved daily rewards: malformed file");
  return set;
}

// Changes the amounts in place, and Save then writes them changed. A set read back from the file
// must therefore not come through here again, or its coins would be adjusted twice.
void ScaleCoinsToLevel(DailyRewardsWithStreakRewards& set) {
  for (DailyRewardsData& day : set.dailyRewards)
    for (RewardData& reward : day.rewards)
      if (reward.itemIdentifier == "coin") reward.amount = TavrinUtil::GetAdjustedReward(reward.amount, 5);
}

}  // namespace

DailyRewardsManager::DailyRewardsManager(bool testing, bool resetOnStreakBreak, bool canClaimMissedRewards)
    : _calendar{.rules = {resetOnStreakBreak, canClaimMissedRewards}}, _testing(testing) {
  Load();
  _calendar.FindToday(Now());
  LoadDailyRewards();
}

void DailyRewardsManager::Load() {
  const std::string statuses = Prefs::GetString(KEY_DAILY_REWARD_COLLECT_STATUS);
  if (auto list = JsonHelper::FromJson<CollectStatus>(statuses)) {
    _calendar.statuses = std::move(*list);
  } else if (!statuses.empty()) {
    PrintLog::Warning("Failed to saved the status of the daily rewards: malformed list");
  }
  _calendar.startingDate = ToDate(Prefs::GetString(KEY_STARTING_DATE_DAILY_REWARDS));
  _calendar.claimDate = ParseClaimDate(Prefs::GetString(KEY_DAILY_REWARD_CLAIM_DATE));
  _calendar.streak = std::max(0, Prefs::GetInt(KEY_DAILY_REWARD_STREAK));
  if (auto set = FileCRUD::LoadWith(KEY_DAILY_REWARD_FILE_NAME, ParseSavedSet))
    _calendar.set = Tidied(std::move(*set));
}

void DailyRewardsManager::Save() {
  // Must be read before the next line overwrites it, or the two would be equal. The event waits
  // until everything is stored.
  const bool streakChanged = Prefs::GetInt(KEY_DAILY_REWARD_STREAK) != _calendar.streak;
  Prefs::SetInt(KEY_DAILY_REWARD_STREAK, _calendar.streak);
  Prefs::SetString(KEY_STARTING_DATE_DAILY_REWARDS, ToText(_calendar.startingDate));
  Prefs::SetString(KEY_DAILY_REWARD_CLAIM_DATE, ClaimDateText(_calendar.claimDate));
  Prefs::SetString(KEY_DAILY_REWARD_COLLECT_STATUS,
                   _calendar.statuses.empty() ? "" : JsonHelper::ToJsonForNonClassArray(_calendar.statuses));
  Prefs::SetString(KEY_STREAK_REWARD_COLLECTED_STATUS, "");
  // An empty set is not written, so the file keeps the last days that it had.
  if (!_calendar.set.dailyRewards.empty())
    FileCRUD::SaveToFile(Json::Write(_calendar.set), KEY_DAILY_REWARD_FILE_NAME);
  if (streakChanged) DailyRewards::OnStreakUpdated.Raise(_calendar.streak);
}

void DailyRewardsManager::LoadDailyRewards() {
  auto& days = _calendar.set.dailyRewards;
  for (DailyRewardsData& day : days) RewardItemList::Get().Resolve(day.rewards);
  _calendar.Evaluate(Now());
  // Days count from 1: with seven in the set, a dayToCollect of 8 has no reward, and this is only
  // logged.
  if (!days.empty() && _calendar.dayToCollect > std::ssize(days))
    PrintLog::Log("item can be collected but item not found");
  Save();
}

void DailyRewardsManager::AnnounceAvailability() {
  DailyRewards::OnDailyRewardAvailable.Raise(RewardToClaim(), _calendar.MissedCount());
}

void DailyRewardsManager::SetDailyRewardsWithStreak(const DailyRewardsWithStreakRewards& set) {
  // The exchange sets the flag as it tests it, so a listener that calls back from the events below
  // is turned away too.
  if (std::exchange(_remoteDataLoaded, true)) return;
  PrintLog::Log("Remote data loading");
  _calendar.Adopt(set, Now());
  ScaleCoinsToLevel(_calendar.set);
  LoadDailyRewards();
  AnnounceAvailability();
}

// Only `data.day` decides the claim; `data` is a copy, so marking it collected leaves the caller's
// record alone. The claim is saved and announced before the callback, which thus finds the new
// state. Either callback may be empty, and calling an empty std::function would throw.
void DailyRewardsManager::ClaimTheDailyReward(DailyRewardsData data, const ClaimSuccess& claimSuccess,
                                              const ClaimFailure& claimFailure, bool forMissedItems) {
  if (!_calendar.Claim(data.day, forMissedItems, Now())) {
    const std::string reason = "Failed to claim the daily reward.";
    if (claimFailure) claimFailure(reason);
    return OnDailyRewardClaimFailure.Raise(reason);
  }
  if (!forMissedItems) PrintLog::Log("claim date is : " + ClaimDateText(_calendar.claimDate));
  data.collectStatus = CollectStatus::collected;
  Save();
  AnnounceAvailability();
  if (claimSuccess) claimSuccess(data);
  OnDailyRewardClaimSuccess.Raise(data);
}

bool DailyRewardsManager::ClaimStreakRewards(int streakToClaim) {
  if (!_calendar.ClaimMilestone(streakToClaim)) {
    PrintLog::Warning("item can't be collected or has already been collected");
    return false;
  }
  Save();
  return true;
}

// The first call stores the present moment, so later calls give that fixed date, until it is
// moved, and not a running clock.
LocalTime DailyRewardsManager::GetTestDate() {
  if (ToDate(Prefs::GetString(kTestDateKey)) == kZeroDate)
    Prefs::SetString(kTestDateKey, ToText(Clock::LocalNow()));
  return ToDate(Prefs::GetString(kTestDateKey));
}

void DailyRewardsManager::SetTestCurrentDate(LocalTime dateTime, bool resetAllClaims) {
  // Now() reads this text back when testing, so it must be stored before the calendar is asked.
  Prefs::SetString(kTestDateKey, ToText(dateTime));
  PrintLog::Log("Current test date is : " + ToText(dateTime));
  if (_testing) resetAllClaims ? _calendar.Restart(Now()) : _calendar.FindToday(Now());
  LoadDailyRewards();
  AnnounceAvailability();
  DailyRewards::OnDailyRewardsWithStreakUpdated.Raise(_calendar.set);
}
