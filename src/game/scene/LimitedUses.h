// A stored allowance, such as the re-deals, that outlasts games and that only a rewarded ad refills. Its
// counts start at a remote value.
#pragma once

#include <functional>

class Component;

class LimitedUses {
 public:
  struct Setup {
    const char *remainingKey, *totalKey;
    const int* remoteTotal;
    const char* adSource;
  };

  explicit LimitedUses(Setup setup) : _setup(setup) {}

  int Remaining() const;
  int Total() const;  // Per refill; at least one, so that an ad is never watched for nothing.
  void Spend();

  // `onResult` follows the refill, or the failed ad.
  void RefillByAd(Component& asker, std::function<void(bool refilled)> onResult);

  bool SkipWatchingAds = false;  // For testing: no ad is shown, and the next field is its result.
  bool RewardAdWatchSuccessCallback = false;

 private:
  Setup _setup;
};
