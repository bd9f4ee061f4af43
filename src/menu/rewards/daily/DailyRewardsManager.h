// Keeps the daily calendar on the device and raises the events of DailyRewards. Today's number is found once,
// at the start; only the test date moves it. The first set that it is handed holds for the whole run.
#pragma once

#include <functional>

#include "engine/scene/Event.h"
#include "menu/rewards/daily/DailyCalendar.h"

class DailyRewardsManager {
 public:
  using ClaimSuccess = std::function<void(const DailyRewardsData&)>;
  using ClaimFailure = std::function<void(const std::string&)>;

  DailyRewardsManager(bool testing, bool resetOnStreakBreak, bool canClaimMissedRewards);

  const DailyCalendar& Calendar() const { return _calendar; }
  bool IsTesting() const { return _testing; }
  const DailyRewardsData* RewardToClaim() { return _calendar.RewardToClaim(Now()); }
  void AnnounceAvailability();

  void SetDailyRewardsWithStreak(const DailyRewardsWithStreakRewards& set);
  void ClaimTheDailyReward(DailyRewardsData data, const ClaimSuccess& claimSuccess,
                           const ClaimFailure& claimFailure, bool forMissedItems);
  bool ClaimStreakRewards(int streakToClaim);

  LocalTime GetTestDate();
  void SetTestCurrentDate(LocalTime dateTime, bool resetAllClaims);

  Event<const DailyRewardsData&> OnDailyRewardClaimSuccess;
  Event<const std::string&> OnDailyRewardClaimFailure;

 private:
  LocalTime Now() { return _testing ? GetTestDate() : Clock::LocalNow(); }
  void Load();
  void LoadDailyRewards();
  void Save();

  DailyCalendar _calendar;
  bool _testing;
  bool _remoteDataLoaded = false;
};
