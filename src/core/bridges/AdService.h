// What the layers below ads/ need of advertising. The ad controller implements it beside its Component base;
// where the tree holds none, callers skip their ad step.
#pragma once

#include <functional>
#include <string>

#include "core/remote/AdRecords.h"
#include "core/state/ECurrency.h"
#include "engine/Engine.h"

// Who pays for a watched ad: the asker, or the ad controller in coins or gems.
enum class RewardAdTypeEnum { Default, autoCoinReward, autoGemReward };

struct RewardAdRequest {
  RewardAdTypeEnum type = RewardAdTypeEnum::Default;
  bool reloadIfNotLoaded = false;
  std::string source;  // Becomes AnalyticsData::RewardedAdCalledFrom, unless it is empty.
};

class AdService {
 public:
  using RewardResult = std::function<void(bool watched)>;

  static AdService* Find() { return Engine::Get().Find<AdService>(); }

  // The one way to ask for a rewarded ad. `onResult` is called exactly once, for this ad alone, unless the
  // asker is gone by then; it may be called before this returns, and without an ad service it gets false.
  static void ShowRewardAds(Component& asker, const RewardAdRequest& request, RewardResult onResult = {});

  // Follows every asker's own result. It is for observers: never pay on it, as the ad may be another's.
  static inline Event<bool> OnRewardAdsViewedSuccessfully;

  virtual void LoadRewardAdIfNotLoaded() = 0;
  virtual int GetCurrencyForAdReward(ECurrency currency) = 0;

  static inline Event<> OnInterstitialAdOpened;
  static inline Event<bool> OnInterstitialAdClosed;  // Once per request; true when an ad was shown.

  virtual const AdNetworks& GetAdNetworks() const = 0;
  virtual bool CanShowAdsAtGameDiscard() = 0;
  virtual bool CanShowAdsAtNewGame() = 0;
  virtual bool CanShowAdsAtGameEnd() = 0;
  virtual bool IsAnyInterstitialAdsLoaded() = 0;
  virtual void LoadInterstitialAdsIfNotLoaded() = 0;
  virtual void ShowInterstitialAds(const std::string& network, bool forRoundComplete) = 0;
  virtual void HideBannerAd() = 0;

 protected:
  ~AdService() = default;

  // Shows one rewarded ad and calls `finish` with its outcome, also when it refuses the request or drops
  // it for a newer one. `finish` tells the asker and raises the event; only its first call counts.
  virtual void StartRewardAd(const RewardAdRequest& request, RewardResult finish) = 0;
};
