// The ads that no game action asks for: both banners and the app-open ad.
#include "ads/AdsController.h"

namespace {
constexpr float kAppOpenWaitSeconds = 5;
}  // namespace

std::string AdsController::NetworkOrDefault(const std::string& name) const {
  // Rules that name no network fall back to the default one, which then is the preferred choice,
  // not the only one.
  return name.empty() ? NameOf(_defaultAdNetworkTypeEnum) : name;
}

void AdsController::ShowBannerAd(GameBannerAdPosition position) {
  // Runs even when the rule below forbids a banner, so calling this with show turned off takes
  // down one that is already up.
  HideBannerAd();
  if (!_adRules.adPlacements.banner.show) return;
  CanShowBannerAd = true;
  const auto name = NetworkOrDefault(_adRules.adNetworks.bannerAd);
  // With no banner loaded, nothing is shown now, though CanShowBannerAd stays true.
  if (auto* network = Choose(&AdNetworkInterface::IsBannerAdLoaded, name)) network->ShowBannerAd(position);
}

void AdsController::HideBannerAd() {
  CanShowBannerAd = false;
  for (const auto& network : _adNetworksInUse) network->HideBannerAd();
}

bool AdsController::IsRecBannerAdLoaded() const {
  // The rule is asked first, so the networks are not searched while the rectangle banner is turned
  // off.
  return _adRules.adPlacements.rec_banner.show && Choose(&AdNetworkInterface::IsRecBannerAdLoaded);
}

void AdsController::ShowRecBannerAd(GameBannerAdPosition position) {
  HideRecBannerAd();
  if (!_adRules.adPlacements.rec_banner.show) return;
  const auto name = NetworkOrDefault(_adRules.adNetworks.rec_banner);
  if (auto* network = Choose(&AdNetworkInterface::IsRecBannerAdLoaded, name))
    network->ShowRecBannerAd(position);
}

void AdsController::HideRecBannerAd() {
  for (const auto& network : _adNetworksInUse) network->HideRecBannerAd();
}

void AdsController::ShowAppOpenAd() {
  // _rewardShow is set from StartRewardAd until FinishRewardAd, so a rewarded request holds off
  // the app-open ad even while its own ad is still loading.
  if (!IsInterstitialAdsTimeGapUp() || _fullAdIsBeingShown || _rewardShow) return;
  if (auto* network = Choose(&AdNetworkInterface::IsAppOpenAdLoaded)) network->ShowAppOpenAds();
}

void AdsController::AppOpenAdsBeingShown() {
  FullAdIsBeingShown();
  ShowLoadingPanel(kAppOpenWaitSeconds, AdTypeEnum::AppOpen);
}

void AdsController::AppOpenAdClosed(bool adWasShown) {
  // Only an ad that was really shown restarts the waits; the overlay is cleared in both cases.
  if (adWasShown) _pacing.ResetAdsLoadingTime(_adRules, Clock::LocalNow());
  ResetFullAdsShowingFlag(true);
  HideLoadingPanel();
}
