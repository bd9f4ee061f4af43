// The one door to advertising. It lives from the splash on; where GetInstance gives none, skip the ad.
// A feature asks for a rewarded ad with its source and its own callback, which is called exactly once:
//
//   AdsController::ShowRewardAds(*this, {.source = AnalyticsData::FROM_SPIN_WHEEL},
//                                [this](bool watched) { ... });
//
// That call needs no instance. It and the static result events are declared in AdService.
#pragma once

#include "ads/AdNetworkList.h"
#include "ads/AdPacing.h"
#include "core/analytics/AnalyticsData.h"
#include "core/bridges/AdService.h"
#include "core/util/Singleton.h"

class AdOverlay;
class LoadingPanel;
class RewardedAdFlow;

class AdsController : public Component, public AdService, public Singleton<AdsController> {
 public:
  // The rectangle banner lies over the centre of the screen; leave this much room for it.
  static constexpr Vec2 kRecBannerSize{432, 360};

  explicit AdsController(LoadingPanel& adLoadingPanel);

  void AddNetwork(AdNetworkInterface& network);  // Before Init, in the order of fallback.
  void Init();
  const AdRules& GetAdRule() const { return _adRules; }
  void SetAdRule(AdRules adRules) { _adRules = std::move(adRules); }
  const AdNetworks& GetAdNetworks() const override { return _adRules.adNetworks; }
  bool CanAskConsent() const { return false; }
  bool IsUserUnderage() const { return false; }

  // Interstitials. A placement whose rule is met records its action, which ShowInterstitialAds then goes by.
  bool CanShowAdsAtGameStart();  // Also records TavrinConstants::AdNetworkToShowInTransition.
  bool CanShowAdsAtNewGame() override { return CanShowAdsAt(GameActionsEnum::new_game); }
  bool CanShowAdsAtGameEnd() override { return CanShowAdsAt(GameActionsEnum::end_game); }
  bool CanShowAdsAtGameDiscard() override { return CanShowAdsAt(GameActionsEnum::game_exit); }
  bool IsIntAdsIntervalUpForAction(GameActionsEnum action) const;
  bool IsAnyInterstitialAdsLoaded() override;
  void LoadInterstitialAdsIfNotLoaded() override;
  void ShowInterstitialAds(const std::string& network, bool forRoundComplete) override;
  static inline Event<const std::string&> OnInterstitialAdFailedToLoad, OnInterstitialAdFailedToShow;

  // Rewarded ads.
  bool IsRewardAdLoaded(bool anyAd = true) const;  // Otherwise only that of the rules' network counts.
  void LoadRewardAdIfNotLoaded() override;
  bool IsRewardAdsLimitReached() const;                     // For the local day.
  int GetCurrencyForAdReward(ECurrency currency) override;  // The amount on offer; sets CurrencyType.
  Event<bool> OnRewardAdsAvailableToView;                   // After a load that nobody was waiting for.
  ECurrency CurrencyType = ECurrency::coin;                 // Of the last offer of coins or gems.

  // Banners.
  void ShowBannerAd(GameBannerAdPosition position);
  void HideBannerAd() override;
  bool IsBannerBeingShown() const { return _bannerIsBeingShown; }
  bool IsRecBannerAdLoaded() const;
  void ShowRecBannerAd(GameBannerAdPosition position = GameBannerAdPosition::Middlecenter);
  void HideRecBannerAd();
  bool IsRecBannerBeingShown() const { return _recBannerIsBeingShown; }
  float GetRecBannerCloseButtonDelay() const;

  // App-open ads.
  void ShowAppOpenAd();
  bool IsInterstitialAdsTimeGapUp() const { return _pacing.AllowsAppOpenAd(Clock::LocalNow()); }
  bool IsFullAdsShowing() const;  // Also for three seconds after one.

  bool IsTestMode = false, IsDebugMode = false;
  bool GiveRewardsOnRewardAdWaitTimeOut = false;
  bool LoadRewardAdsOnDemandOnly = false, LoadInterstitialAdsOnDemandOnly = false;
  bool CanShowBannerAd = false;

 private:
  void Start() override;
  void OnDestroy() override;
  void RemoteDataFetched();
  Sequence StartNetworks();
  void AddListenerToTheAdNetwork(AdNetworkInterface& network);
  void AwaitAd(float timeout, AdTypeEnum adShowing);

  bool CanShowAdsAt(GameActionsEnum action);
  void InterstitialAdOpened();
  void InterstitialAdClosed();
  void InterstitialAdFailedToLoad(const std::string& failedReason);
  void InterstitialAdFailedToShow(const std::string& reason);
  void InterstitialAdFailed();

  void StartRewardAd(const RewardAdRequest& request, RewardResult finish) override;

  std::string NetworkOrDefault(const std::string& name) const;
  void AppOpenAdsBeingShown();
  void AppOpenAdClosed(bool adWasShown);

  AdNetworkList _adNetworksInUse;
  AdNetworkTypeEnum _defaultAdNetworkTypeEnum = AdNetworkTypeEnum::applovin;
  AdRules _adRules;
  AdPacing _pacing{Clock::LocalNow()};
  Ref<AdOverlay> _overlay;
  Ref<RewardedAdFlow> _rewarded;
  bool _init = false;
  bool _bannerIsBeingShown = false, _recBannerIsBeingShown = false;
};
