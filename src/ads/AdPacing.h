// The moments before which each interstitial placement, and the app-open ad, stay away.
#pragma once

#include <map>

#include "ads/AdRules.h"
#include "platform/Clock.h"

class AdPacing {
 public:
  struct Progress {
    std::int64_t sessions = 0, gamesStarted = 0, gamesWon = 0;
  };

  explicit AdPacing(LocalTime now);

  bool AllowsInterstitial(const AdRules& rules, GameActionsEnum action, Progress progress,
                          LocalTime now) const;
  bool AllowsAppOpenAd(LocalTime now) const { return now > _nextAdsToViewTime; }

  void SetInitialNextIntAdsTime(const AdRules& rules, LocalTime now);  // Each waits min_session_duration.
  void UpdateNextIntAdLoadTime(const AdRules& rules, LocalTime now);   // Each waits its interval.
  void ResetAdsLoadingTime(const AdRules& rules, LocalTime now);       // The app-open ad waits too.

 private:
  void Postpone(const AdRules& rules, int AdPlacementRule::*seconds, LocalTime now);

  std::map<GameActionsEnum, LocalTime> _nextIntAdTimes;
  LocalTime _nextAdsToViewTime = LocalTime::min();
};
