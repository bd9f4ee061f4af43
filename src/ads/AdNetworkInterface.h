// An ad network as the ads controller sees it: the operations it offers and the events it raises.
#pragma once

#include <string>

#include "engine/scene/Component.h"

enum class AdNetworkTypeEnum { admob, is, applovin };
enum class AdTypeEnum {
  Intrestitial,
  Banner,
  RecBanner,
  Rewarded,
  NativeAd,
  AppOpen,
  IntrestitialForEachRound
};
enum class GameBannerAdPosition {
  Top,
  Topright,
  Topleft,
  Middlecenter,
  Middleright,
  Middleleft,
  Bottom,
  Bottomright,
  Bottomleft
};

// The text by which the ad rules name a network.
constexpr const char* NameOf(AdNetworkTypeEnum type) {
  return type == AdNetworkTypeEnum::applovin ? "applovin" : type == AdNetworkTypeEnum::is ? "is" : "admob";
}

class AdNetworkInterface : public Component {
 public:
  explicit AdNetworkInterface(AdNetworkTypeEnum type) : adNetworkTypeEnum(type) {}

  std::string AdNetwork() const { return NameOf(adNetworkTypeEnum); }

  virtual void InitializeAd() = 0;  // Later calls do nothing.

  virtual void ShowInterstitialAd() = 0;
  virtual bool IsInterstitialAdLoadedForRound() const = 0;
  virtual void ShowInterstitialAdForRound() = 0;
  virtual bool IsInterstitialAdLoaded() const = 0;
  virtual void LoadInterstitialAdIfNotLoaded(bool forRoundComplete) = 0;

  virtual void ShowBannerAd(GameBannerAdPosition position) = 0;
  virtual void HideBannerAd() = 0;
  virtual bool IsBannerAdLoaded() const = 0;

  virtual void ShowRecBannerAd(GameBannerAdPosition position) = 0;
  virtual void HideRecBannerAd() = 0;
  virtual bool IsRecBannerAdLoaded() const = 0;

  virtual void ShowRewardAd() = 0;
  virtual bool IsRewardAdLoaded() const = 0;
  virtual void LoadRewardAdIfNotLoaded() = 0;

  virtual bool IsAppOpenAdLoaded() const = 0;
  virtual void ShowAppOpenAds() = 0;

  AdNetworkTypeEnum adNetworkTypeEnum;

  // A text is the reason of the failure.
  Event<> OnInterstitialAdOpened, OnInterstitialAdClosed, OnInterstitialAdLoaded;
  Event<const std::string&> OnInterstitialAdShowFailed, OnInterstitialAdLoadFailed;
  Event<> OnBannerAdLoaded, OnBannerAdFailedToLoad;
  Event<bool> OnBannerBeingShown;
  Event<> OnRecBannerAdLoaded, OnRecBannerAdFailedToLoad;
  Event<bool> OnRecBannerBeingShown;
  Event<> OnRewardAdOpened, OnRewardAdClosed, OnRewardAdLoaded, OnRewardAdLoadFailed;
  Event<bool> OnRewardAdRewardSuccess;  // True: earned, before or after the close. False: not displayed.
  Event<> OnAppOpenAdOpened, OnAppOpenAdClosed;
  Event<const std::string&> OnAppOpenAdLoadFailed, OnAppOpenShowFailed;
};
