/*
 * Passes a rewarded-ad request to the ad service and sees to it that its outcome is told once.
 */
#include "core/bridges/AdService.h"

#include "core/analytics/AnalyticsData.h"

void AdService::ShowRewardAds(Component& asker, const RewardAdRequest& request, RewardResult onResult) {
  if (!request.source.empty()) AnalyticsData::RewardedAdCalledFrom = request.source;
  if (onResult) onResult = asker.WhileAlive(std::move(onResult));

  // Shared, because copies of finish must all see that the answer was given. An empty callback
  // inside still lets the event go out.
  auto pending = std::make_shared<std::optional<RewardResult>>(std::move(onResult));
  const auto finish = [pending](bool watched) {
    // Taken out first, because the asker may answer by requesting the next ad.
    const auto tell = std::exchange(*pending, std::nullopt);
    if (!tell) return;
    if (*tell) Guarded([&] { (*tell)(watched); });
    OnRewardAdsViewedSuccessfully.Raise(watched);
  };
  if (auto* ads = Find()) return ads->StartRewardAd(request, finish);
  finish(false);
}
