// The daily rewards as a start reads them: the saved set in its file, and the days, dates and streak in the
// preferences. Then the player claims what is offered, caught-up days and milestones included.
#include <cstdlib>
#include <tuple>

#include "core/format/Text.h"
#include "core/storage/FileCRUD.h"
#include "fuzz/FuzzHost.h"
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
  if (const auto* today = rewards.RewardToClaim()) rewards.ClaimTheDailyReward(*today, {}, {}, false);
  for (const auto& day : std::vector(rewards.Calendar().set.dailyRewards))
    rewards.ClaimTheDailyReward(day, {}, {}, true);
  for (const auto& milestone : std::vector(rewards.Calendar().set.streakRewards))
    rewards.ClaimStreakRewards(milestone.value);
  // Starting again at the same moment finds the same calendar.
  const auto calendar = [](const DailyCalendar& days) {
    return std::tuple(Json::Write(days.set), days.statuses, days.streak, days.startingDate, days.claimDate,
                      days.dayToCollect);
  };
  if (calendar(DailyRewardsManager(false, rules, !rules).Calendar()) != calendar(rewards.Calendar()))
    std::abort();
  Fuzz::EndInput();
  return 0;
}
