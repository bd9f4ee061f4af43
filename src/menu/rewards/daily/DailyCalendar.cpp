/*
 * Works out which day of the cycle it is, gives each day a status and derives the streak and the
 * milestones from these. FindToday sets dayToCollect, and Evaluate then rates the days, ends a
 * broken streak and opens milestones. Claims change the statuses list, which outlasts the records
 * of a replaced set, and rate the days again. All of it works on the passed time and compares
 * whole dates, so the hour of a claim doesn't matter.
 */
#include "menu/rewards/daily/DailyCalendar.h"

#include <algorithm>

#include "core/util/Saturating.h"

namespace {

using enum CollectStatus;

constexpr int kShortestCycle = 7;
constexpr std::size_t kMostEntries = 100, kMostRewards = 8;

auto DateOf(LocalTime time) { return std::chrono::floor<std::chrono::days>(time); }

template <class T>
void Truncate(std::vector<T>& list, std::size_t size) {
  if (list.size() > size) list.resize(size);
}

bool IsValid(const DailyCalendar& calendar, const DailyRewardsData& data) {
  // The day becomes the index day - 1 into statuses, so a number outside the set must not get that
  // far; such an entry stays cantCollect.
  return !data.rewards.empty() && data.day >= 1 && data.day <= std::ssize(calendar.set.dailyRewards);
}

CollectStatus StatusOf(const DailyCalendar& calendar, int day, LocalTime now) {
  // Also for a day ahead, or setting the clock back and forth would make it a missed one.
  if (calendar.statuses[day - 1] == collected) return collected;
  if (day < calendar.dayToCollect)
    return calendar.rules.canClaimMissedRewards ? missedToCollect : missedCantCollect;
  // Both must hold: it is this day's turn, and the date has reached claimDate, which a claim moves
  // to tomorrow.
  return day == calendar.dayToCollect && DateOf(now) >= DateOf(calendar.claimDate) ? canCollect : cantCollect;
}

void RateDays(DailyCalendar& calendar, LocalTime now) {
  // Only grows, so days collected under a longer set are still remembered when a shorter one takes
  // its place.
  calendar.statuses.resize(std::max(calendar.statuses.size(), calendar.set.dailyRewards.size()), cantCollect);
  for (DailyRewardsData& data : calendar.set.dailyRewards) {
    data.collectStatus = cantCollect;
    if (IsValid(calendar, data))
      calendar.statuses[data.day - 1] = data.collectStatus = StatusOf(calendar, data.day, now);
  }
}

// A claim made today has already begun the next streak.
bool IsStreakBroken(const DailyCalendar& calendar) {
  // Ends up telling whether the last listed day before today was collected. With today 4 and days
  // 1 to 3 collected, collected and missed, it is false and the streak ends.
  bool unbroken = false;
  for (const DailyRewardsData& data : calendar.set.dailyRewards) {
    if (data.day == calendar.dayToCollect && data.collectStatus == collected) return false;
    if (data.day < calendar.dayToCollect) unbroken = data.collectStatus == collected;
  }
  return !unbroken && calendar.set.dailyRewards.front().collectStatus != cantCollect;
}

void UnlockStreakRewards(DailyCalendar& calendar, LocalTime now) {
  // On the first date of a cycle with no claim yet, all milestones are locked. Later they only
  // open here, so one already open stays claimable after the streak falls to 0.
  const bool freshCycle = calendar.streak == 0 && DateOf(calendar.startingDate) == DateOf(now);
  for (ValueRewardData& milestone : calendar.set.streakRewards) {
    if (freshCycle) {
      milestone.collectStatus = cantCollect;
    } else if (milestone.value <= calendar.streak && milestone.collectStatus == cantCollect) {
      milestone.collectStatus = canCollect;
    }
  }
}

}  // namespace

DailyRewardsWithStreakRewards Tidied(DailyRewardsWithStreakRewards set) {
  Truncate(set.dailyRewards, kMostEntries);
  Truncate(set.streakRewards, kMostEntries);
  for (ValueRewardData& milestone : set.streakRewards) {
    Truncate(milestone.rewards, kMostRewards);
    // Missed statuses mean nothing for a milestone, and UnlockStreakRewards opens one only from
    // cantCollect.
    if (milestone.collectStatus != collected && milestone.collectStatus != canCollect)
      milestone.collectStatus = cantCollect;
  }
  // Stable, so milestones of equal value keep their order.
  std::ranges::stable_sort(set.streakRewards, {}, &ValueRewardData::value);
  return set;
}

void DailyCalendar::FindToday(LocalTime now) {
  const auto elapsed = (DateOf(now) - DateOf(startingDate)).count();
  // A set of 3 days begun on a Monday reaches day 7 on Sunday and restarts the Monday after. A
  // starting date ahead of now restarts it too.
  if (elapsed < 0 || elapsed >= std::max<int>(kShortestCycle, set.dailyRewards.size())) return Restart(now);
  dayToCollect = static_cast<int>(elapsed) + 1;
}

void DailyCalendar::Restart(LocalTime now) {
  startingDate = now;
  claimDate = kZeroDate;
  streak = 0;
  dayToCollect = 1;
  statuses.clear();
  for (ValueRewardData& milestone : set.streakRewards) milestone.collectStatus = cantCollect;
}

void DailyCalendar::Adopt(DailyRewardsWithStreakRewards newSet, LocalTime now) {
  const auto old = std::exchange(set, Tidied(std::move(newSet)));
  // An empty or unchanged id keeps the cycle running. The milestone statuses then carry over by
  // position, which needs lists of equal length; otherwise the new set's own statuses stand.
  if (!set.id.empty() && set.id != old.id) return Restart(now);
  if (old.streakRewards.size() != set.streakRewards.size()) return;
  for (std::size_t i = 0; i < old.streakRewards.size(); ++i)
    set.streakRewards[i].collectStatus = old.streakRewards[i].collectStatus;
}

void DailyCalendar::Evaluate(LocalTime now) {
  if (set.dailyRewards.empty()) return;
  RateDays(*this, now);
  if (IsStreakBroken(*this)) {
    streak = 0;
    if (rules.resetOnStreakBreak) {
      Restart(now);
      // Restart has cleared the statuses and gone back to day 1, so the ratings made above no
      // longer apply.
      RateDays(*this, now);
    }
  }
  UnlockStreakRewards(*this, now);
}

bool DailyCalendar::Claim(int day, bool missed, LocalTime now) {
  const auto claimable = [&](const DailyRewardsData& data) {
    return data.day == day && data.collectStatus == (missed ? missedToCollect : canCollect);
  };
  if (std::ranges::none_of(set.dailyRewards, claimable)) return false;

  statuses[day - 1] = collected;
  // A day caught up neither lengthens the streak nor moves claimDate, so today's reward stays due.
  if (!missed) {
    streak = Saturating::Add(streak, 1);
    claimDate = now + std::chrono::days(1);
  }
  RateDays(*this, now);
  UnlockStreakRewards(*this, now);
  return true;
}

bool DailyCalendar::ClaimMilestone(int value) {
  // A set may list one value twice; each of them is claimed once.
  const auto milestone = std::ranges::find_if(set.streakRewards, [value](const ValueRewardData& each) {
    return each.value == value && each.collectStatus == canCollect;
  });
  if (milestone == set.streakRewards.end()) return false;
  milestone->collectStatus = collected;
  return true;
}

const DailyRewardsData* DailyCalendar::RewardToClaim(LocalTime now) const {
  // A set of 3 days has nothing to give on days 4 to 7 of its week.
  if (DateOf(now) < DateOf(claimDate) || dayToCollect > std::ssize(set.dailyRewards)) return nullptr;
  // By its day: a stored or remote set may list its days in any order.
  const auto today = std::ranges::find(set.dailyRewards, dayToCollect, &DailyRewardsData::day);
  return today == set.dailyRewards.end() ? nullptr : &*today;
}

int DailyCalendar::MissedCount() const {
  return std::ranges::count(set.dailyRewards, missedToCollect, &DailyRewardsData::collectStatus);
}
