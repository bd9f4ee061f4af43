// What all full-screen ads share: the "Loading Ads" overlay with its time-out and its notice of failure, and
// the flag that one of them is up. The overlay belongs to the kind of ad that used it last.
#pragma once

#include <functional>

#include "ads/AdNetworkInterface.h"

class LoadingPanel;

class AdOverlay : public Component {
 public:
  explicit AdOverlay(LoadingPanel& adLoadingPanel);

  // `onTimeout` must hide the overlay or turn it into the notice. A negative time-out is over at once.
  void ShowLoadingPanel(float timeout, AdTypeEnum adShowing, std::function<void()> onTimeout);
  void InformNoInternet(AdTypeEnum adType);  // Stays until the player closes it.
  void Hide(AdTypeEnum adType);              // Unless it belongs to another kind of ad.
  bool BelongsTo(AdTypeEnum adType) const { return _adTypeShowing == adType; }

  void FullAdIsBeingShown();
  void ResetFullAdsShowingFlag(bool force = false);  // Unless forced, it clears three seconds later.
  bool IsFullAdsShowing() const { return _fullAdIsBeingShown; }

 private:
  void Update() override;

  Ref<LoadingPanel> _adLoadingPanel;
  AdTypeEnum _adTypeShowing = AdTypeEnum::Intrestitial;
  bool _showsNotice = false, _fullAdIsBeingShown = false;
};
