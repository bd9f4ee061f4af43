// Takes a rewarded ad from the request to its result: the wait for a load, the network's reward and close in
// either order, and the automatic payout. One is under way at a time, and each request gets one result.
#pragma once

#include <optional>

#include "ads/AdNetworkList.h"
#include "core/bridges/AdService.h"

class AdOverlay;
class AdPacing;
class AdsController;

class RewardedAdFlow : public Component {
 public:
  // The list and the pacing are the controller's, which shares this node.
  RewardedAdFlow(AdsController& controller, const AdNetworkList& networks, AdPacing& pacing,
                 AdOverlay& overlay);

  void AddListenerToTheAdNetwork(AdNetworkInterface& network);
  void Show(const RewardAdRequest& request, AdService::RewardResult finish);
  void StopWaiting();  // A request whose ad has not opened yet gets false.
  bool IsUnderWay() const { return _show.has_value(); }

 private:
  struct Request {
    RewardAdTypeEnum type;
    AdService::RewardResult finish;
    bool awaitsLoad = false, opened = false, earned = false;
  };

  void TryToShow(bool reloadIfNotLoaded);
  void WaitRanOut();
  void RewardAdLoaded();
  void RewardAdOpened();
  void RewardAdSuccessResult(bool successfullyWatched);
  void RewardAdClosed();
  void Complete();
  void Finish(bool watched);

  Ref<AdsController> _controller;
  const AdNetworkList& _networks;
  AdPacing& _pacing;
  Ref<AdOverlay> _overlay;
  std::optional<Request> _show;
};
