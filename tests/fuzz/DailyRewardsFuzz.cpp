// The daily rewards as a start reads them: the saved set in its file, and the days, dates and streak in the
// preferences. Then the player claims what is offered, caught-up days and milestones included.
#include <cstdlib>
#include <tuple>

#include "core/format/Text.h"
#include "core/storage/FileCRUD.h"
#include "core/util/Saturating.h"
#include "fuzz/FuzzHost.h"
#include "fuzz/Rules.h"
#include "menu/rewards/daily/DailyRewardsManager.h"
#include "platform/Prefs.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Fuzz::FreshStart();
  const auto parts = Fuzz::Parts(data, size, 6);
  if (!parts[0].empty()) FileCRUD::SaveToFile(std::string(parts[0]), "daily_reward_file");
  Prefs::SetString("daily_reward_collect_status", parts[1]);
  Prefs::SetString("starting_date_for_daily_rewards", parts[2]);
  Prefs::SetString("daily_reward_claim_date", parts[3]);
  Prefs::SetInt("daily_reward_streak_day", Text::Parse<int>(parts[4]).value_or(0));
  const bool rules = !parts[5].empty() && parts[5][0] & 1;

  DailyRewardsManager rewards(false, rules, !rules);
  rewards.AnnounceAvailability();
  const DailyCalendar& days = rewards.Calendar();
  const int streak = days.streak;
  const auto* today = rewards.RewardToClaim();
  const bool offered = today && today->collectStatus == CollectStatus::canCollect;
  if (today) rewards.ClaimTheDailyReward(*today, {}, {}, false);
  // Today's reward, once claimed, adds a day to the streak and is due again tomorrow at the earliest.
  if (offered) Fuzz::Require(days.streak == Saturating::Add(streak, 1) && !rewards.RewardToClaim());
  for (const auto& day : std::vector(days.set.dailyRewards)) rewards.ClaimTheDailyReward(day, {}, {}, true);
  for (const auto& milestone : std::vector(days.set.streakRewards))
    rewards.ClaimStreakRewards(milestone.value);
  // Nothing that was offered is left unclaimed, and every day's status is the calendar's.
  Fuzz::Require(days.streak >= 0 && days.dayToCollect >= 1);
  for (const auto& day : days.set.dailyRewards) {
    Fuzz::Require(day.collectStatus != CollectStatus::canCollect &&
                  day.collectStatus != CollectStatus::missedToCollect);
    if (!day.rewards.empty() && day.day >= 1 && day.day <= std::ssize(days.set.dailyRewards))
      Fuzz::Require(days.statuses.at(day.day - 1) == day.collectStatus);
  }
  for (const auto& milestone : days.set.streakRewards)
    Fuzz::Require(milestone.collectStatus != CollectStatus::canCollect);
  // Starting again at the same moment finds the same calendar.
  const auto calendar = [](const DailyCalendar& days) {
    return std::tuple(Json::Write(days.set), days.statuses, days.streak, days.startingDate, days.claimDate,
                      days.dayToCollect);
  };
  Fuzz::Require(
      calendar(DailyRewardsManager(false, rules, !rules).Calendar()) == calendar(rewards.Calendar()),
      "the calendar changed over a start");
  Fuzz::EndInput();
  return 0;
}
