/*
 * Checks the calendar of daily rewards with a clock that the tests set themselves. Each launch
 * finds today's place in the cycle, evaluates the stored set, adopts the served one and evaluates
 * again; claims then change the days, the streak and the milestones. The state of the calendar
 * carries over from launch to launch, so a test reads as a series of visits. Results are compared
 * as strings with one letter for each day or milestone.
 */
#include "menu/rewards/daily/DailyCalendar.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>

namespace {

// Day 1 is 1 March 2027, and 0 gives the day before it, which lets a test move the clock behind
// the start of the cycle.
LocalTime Day(int number, int hour = 10) {
  using namespace std::chrono;
  return local_days(2027y / March / 1) + days(number - 1) + hours(hour);
}

DailyRewardsWithStreakRewards SetOf(int length, std::string id = "a", std::vector<int> milestones = {3, 7}) {
  DailyRewardsWithStreakRewards set{.id = std::move(id)};
  for (int day = 1; day <= length; ++day)
    set.dailyRewards.push_back({.day = day, .rewards = {{100, "coin"}}});
  for (int value : milestones) set.streakRewards.push_back({.value = value, .rewards = {{500, "coin"}}});
  return set;
}

// A letter each: locked, collected, ready, missed, lost.
std::string Letters(const auto& entries) {
  std::string letters;
  // The status is used as an index into the string, so the letters must stay in the order of the
  // enumerators.
  for (const auto& entry : entries) letters += ".CRmx"[static_cast<int>(entry.collectStatus)];
  return letters;
}

class DailyCalendarTest : public testing::Test {
 protected:
  void Launch(int day, int hour = 10) {
    now = Day(day, hour);
    calendar.FindToday(now);
    // The first evaluation works on the set known so far, as if the served one had not arrived
    // yet. The second is needed because adopting may change the entries.
    calendar.Evaluate(now);
    calendar.Adopt(served, now);
    calendar.Evaluate(now);
  }
  void Play(int firstDay, int lastDay) {
    for (int day = firstDay; day <= lastDay; ++day) {
      Launch(day);
      ASSERT_TRUE(calendar.Claim(calendar.dayToCollect, false, now)) << day;
    }
  }
  std::string Days() const { return Letters(calendar.set.dailyRewards); }
  std::string Milestones() const { return Letters(calendar.set.streakRewards); }

  DailyCalendar calendar{.rules = {.canClaimMissedRewards = true}};
  DailyRewardsWithStreakRewards served = SetOf(7);
  LocalTime now;
};

TEST_F(DailyCalendarTest, TheNextDayComesAtMidnightAndNoDayIsClaimedTwice) {
  Launch(1, 23);
  EXPECT_FALSE(calendar.Claim(2, false, now));
  EXPECT_TRUE(calendar.Claim(1, false, now));
  // A later clock alone does not reopen day 1; it stays collected. The launch at midnight, one
  // hour after the first, is what makes day 2 ready.
  EXPECT_FALSE(calendar.Claim(1, false, Day(2)));
  Launch(2, 0);
  EXPECT_FALSE(calendar.Claim(1, true, now));
  EXPECT_EQ(Days(), "CR.....");
}

TEST_F(DailyCalendarTest, ASkippedDayFollowsTheRules) {
  const struct {
    DailyCalendar::Rules rules;
    // Day 2 is skipped. The second rule decides whether it stays claimable (m) or is lost (x), and
    // the first starts the cycle over, so that today becomes day 1.
    const char* days;
  } cases[] = {{{false, true}, "CmR...."}, {{false, false}, "CxR...."}, {{true, true}, "R......"}};
  for (const auto& [rules, days] : cases) {
    calendar = {.rules = rules};
    Play(1, 1);
    Launch(3);
    EXPECT_EQ(Days(), days);
    EXPECT_EQ(calendar.streak, 0);
    EXPECT_EQ(calendar.Claim(2, true, now), days[1] == 'm');
    EXPECT_FALSE(calendar.Claim(2, true, now));
    // Claiming the missed day pays it but does not repair the streak.
    EXPECT_EQ(calendar.streak, 0);
  }
}

TEST_F(DailyCalendarTest, AStreakBegunAfterAGapSurvivesASecondLaunch) {
  Play(1, 1);
  Play(3, 3);
  Launch(3, 20);
  Play(4, 4);
  // Days 3 and 4 count. The second launch on day 3 must not take its claim for a gap.
  EXPECT_EQ(calendar.streak, 2);
}

TEST_F(DailyCalendarTest, MovingTheClockBackAndForthFreesNoCollectedDay) {
  Play(1, 3);
  Launch(2);
  Launch(4);
  EXPECT_EQ(Days(), "CCCR...");
  // A clock before the first day of the cycle starts a new one, unlike the step back to day 2,
  // which lost nothing.
  Launch(0);
  EXPECT_EQ(Days(), "R......");
}

TEST_F(DailyCalendarTest, ACycleLastsAWeekOrAsLongAsALongerSet) {
  // A cycle lasts the larger of 7 and the length of the set. With five rewards day 7 is still day
  // 7 but has nothing to claim, and day 8 becomes day 1.
  for (const auto& [length, day, today] : {std::tuple{5, 7, 7}, {5, 8, 1}, {10, 10, 10}, {10, 11, 1}}) {
    calendar = {};
    served = SetOf(length);
    Launch(1);
    Launch(day);
    EXPECT_EQ(calendar.dayToCollect, today);
    EXPECT_EQ(calendar.RewardToClaim(now) != nullptr, today <= length);
  }
}

TEST_F(DailyCalendarTest, AMilestoneIsClaimedOnceInEachCycleHoweverTheSetListsIt) {
  served = SetOf(7, "a", {7, 3});
  Play(1, 2);
  EXPECT_FALSE(calendar.ClaimMilestone(3));
  Play(3, 3);
  EXPECT_TRUE(calendar.ClaimMilestone(3));
  Play(4, 7);
  // The set was served as 7, 3, yet the collected 3 comes first: the calendar keeps its milestones
  // in rising order.
  EXPECT_EQ(Milestones(), "CR");
  EXPECT_FALSE(calendar.ClaimMilestone(3));
  Launch(8);
  EXPECT_EQ(Milestones(), "..");
}

TEST_F(DailyCalendarTest, TwoMilestonesOfOneValueAreEachClaimedOnce) {
  served = SetOf(7, "a", {3, 3});
  Play(1, 3);
  ASSERT_EQ(Milestones(), "RR");
  EXPECT_TRUE(calendar.ClaimMilestone(3));
  // One call claims one entry, so the second entry of the same value needs a call of its own.
  EXPECT_TRUE(calendar.ClaimMilestone(3));
  EXPECT_EQ(Milestones(), "CC");
  EXPECT_FALSE(calendar.ClaimMilestone(3));
}

TEST_F(DailyCalendarTest, TheRewardOfferedIsTodaysWhereverTheSetListsIt) {
  served = SetOf(7);
  std::ranges::reverse(served.dailyRewards);
  served.dailyRewards.front().day = 0;  // A damaged entry in the first place.
  Launch(1);
  Launch(2);
  ASSERT_NE(calendar.RewardToClaim(now), nullptr);
  EXPECT_EQ(calendar.RewardToClaim(now)->day, 2);
  EXPECT_TRUE(calendar.Claim(2, false, now));
}

TEST_F(DailyCalendarTest, OnlyANewIdRestartsTheCycle) {
  Play(1, 3);
  served.id = "";
  Launch(4);
  // The seven days are followed by the two milestones: three claims in a row have made the first
  // one ready.
  EXPECT_EQ(Days() + Milestones(), "CCCR...R.");
  served.id = "b";
  Launch(4);
  EXPECT_EQ(Days() + Milestones(), "R........");
}

TEST_F(DailyCalendarTest, DaysWithoutRewardsOrWithAbsurdNumbersStayLocked) {
  served.dailyRewards[0].rewards.clear();
  served.dailyRewards[1].day = INT_MIN;
  served.dailyRewards[2].day = INT_MAX;
  Launch(1);
  Launch(5);
  // The first three entries stay locked wherever the clock stands, while the sound ones after them
  // work normally: day 4 is missed and day 5 is ready.
  EXPECT_EQ(Days(), "...mR..");
  for (int day : {1, INT_MIN, INT_MAX}) EXPECT_FALSE(calendar.Claim(day, true, now));
}

}  // namespace
