// The one ad network: an adapter over the mediation service. It asks for the first ads a second apart,
// retries failed loads with a growing wait, and turns the service's reports into the network's events.
#pragma once

#include "ads/AdNetworkInterface.h"
#include "ads/mediation/AdBackOff.h"
#include "ads/mediation/AdPause.h"
#include "core/util/Singleton.h"
#include "platform/ads/AdMediation.h"

class AdsController;

struct AdIdData {
  std::string IntrestitialId, BannerId, RecBannerId, RewardId, NativeId, AppOpenId,
      IntrestitialIdForEachRound;
};

// The component's Update drives the service and its OnDestroy releases it, so ads make progress
// only while this object is updated. The Ready checks ask the service each time instead of keeping
// a copy that could go stale.
class AppLovinAdsController : public AdNetworkInterface, public Singleton<AppLovinAdsController> {
 public:
  explicit AppLovinAdsController(AdsController& controller);

  void InitializeAd() override;

  void ShowInterstitialAd() override;
  // There is no separate ad for the end of a round: this always says no, and showing one does
  // nothing.
  bool IsInterstitialAdLoadedForRound() const override { return false; }
  void ShowInterstitialAdForRound() override {}
  bool IsInterstitialAdLoaded() const override { return _sdk.IsReady(AdFormat::Interstitial); }
  void LoadInterstitialAdIfNotLoaded(bool forRoundComplete) override;

  void ShowBannerAd(GameBannerAdPosition position) override;
  void HideBannerAd() override { _sdk.Hide(AdFormat::Banner); }
  bool IsBannerAdLoaded() const override { return _sdk.IsReady(AdFormat::Banner); }

  void ShowRecBannerAd(GameBannerAdPosition position) override;
  void HideRecBannerAd() override;
  bool IsRecBannerAdLoaded() const override { return _sdk.IsReady(AdFormat::Rectangle); }

  void ShowRewardAd() override;
  bool IsRewardAdLoaded() const override { return _sdk.IsReady(AdFormat::Rewarded); }
  void LoadRewardAdIfNotLoaded() override;

  bool IsAppOpenAdLoaded() const override { return _sdk.IsReady(AdFormat::AppOpen); }
  void ShowAppOpenAds() override;

  // Gives the privacy button access to the consent region and the consent form.
  AdMediation& Sdk() { return _sdk; }
  static AdIdData CurrentDeviceAdIds();
  static std::string GetAdId(AdTypeEnum adType);
  static AdPosition GetBannerPos(GameBannerAdPosition position);

  // Static, so that listeners can subscribe before the controller exists.
  static inline Event<> OnApplovinInitialized;
  // True selects waits of 2 to 64 seconds of game time, false 20 to 330 real seconds. It also
  // decides whether failed rewarded loads raise their event and whether a new interstitial request
  // keeps the current wait. App-open ads use the documented waits either way.
  bool UseDocumentedAdLoadWaitTimeOnFailed = false;

 private:
  // The loads of one full-screen format.
  struct Loader {
    AdFormat format;
    AdTypeEnum type;
    AdBackOff backOff;
    // The wait in progress before the next load, held so that a reset can stop it.
    Running retry;
  };

  void Update() override;
  void OnDestroy() override;

  void SdkStarted();
  Sequence RequestAds();
  void LoadIfMissing(const Loader& loader);
  void ResetWaitTimeForAdReload(Loader& loader);
  void Retry(Loader& loader, bool documented);
  Sequence LoadAfter(const Loader* loader, Wait::Kind clock, int seconds);

  void Receive(const AdReport& report);
  void InterstitialReported(const AdReport& report);
  void RewardedReported(const AdReport& report);
  void AppOpenReported(const AdReport& report);
  void BannerLoaded();
  void SendRevenueInfoToFirebase(const AdInfo& impressionData);

  Ref<AdsController> _controller;
  AdMediation _sdk;
  AdPause _pause;
  // The loaders must stay members, because a waiting LoadAfter holds a pointer to one.
  Loader _interstitial{AdFormat::Interstitial, AdTypeEnum::Intrestitial};
  Loader _rewarded{AdFormat::Rewarded, AdTypeEnum::Rewarded};
  Loader _appOpen{AdFormat::AppOpen, AdTypeEnum::AppOpen};
  // `_initialized` means that the start was asked for, `_sdkStarted` that the service has
  // answered; loads asked for in between are dropped.
  bool _initialized = false, _sdkStarted = false, _interstitialAdRequested = false;
};
