// The rules of the daily rewards, over plain values. A cycle starts on a date; each of its days can be
// claimed on that day or caught up later, claims in a row make the streak, and the streak unlocks milestones.
#pragma once

#include "core/format/DateAndTimeHelper.h"
#include "core/remote/RewardRecords.h"

struct DailyCalendar {
  struct Rules {
    bool resetOnStreakBreak = false, canClaimMissedRewards = false;
  };

  // Restarts a cycle that is over or has not begun. A cycle lasts at least a week, however short the set.
  void FindToday(LocalTime now);
  void Restart(LocalTime now);

  // A set with a new id restarts the cycle. Follow it with Evaluate.
  void Adopt(DailyRewardsWithStreakRewards newSet, LocalTime now);
  // Gives every day and milestone its status, and ends a streak that is broken.
  void Evaluate(LocalTime now);

  bool Claim(int day, bool missed, LocalTime now);
  bool ClaimMilestone(int value);

  const DailyRewardsData* RewardToClaim(LocalTime now) const;  // Today's, unless it is too early for it.
  int MissedCount() const;

  Rules rules;
  DailyRewardsWithStreakRewards set;
  LocalTime startingDate = kZeroDate;
  LocalTime claimDate = kZeroDate;  // Nothing is due before this day.
  int streak = 0;
  int dayToCollect = 1;
  std::vector<CollectStatus> statuses;  // By day, from day 1.
};

// Cuts a stored or remote set to a size that can be shown, and sorts its milestones.
DailyRewardsWithStreakRewards Tidied(DailyRewardsWithStreakRewards set);
