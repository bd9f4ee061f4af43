#include "ads/AdOverlay.h"

#include "core/timers/TaskTimeOut.h"
#include "engine/input/Input.h"
#include "ui/widgets/LoadingPanel.h"

namespace {
constexpr auto Key_full_ads_showing_timeOut = "full_ad_is_being_shown";
constexpr auto Key_loading_panel_ad_timeout = "ad_loading_timeOut_interstitial";
constexpr float kAfterglowSeconds = 3;
}  // namespace

AdOverlay::AdOverlay(LoadingPanel& adLoadingPanel) : _adLoadingPanel(adLoadingPanel) {}

// The back key closes the notice, and never reaches the panel that is waiting for the ad.
void AdOverlay::Update() {
  if (BelongsTo(AdTypeEnum::AppOpen)) return;  // That ad leaves the overlay up, and needs the key itself.
  if (_adLoadingPanel->GetNode().IsActive() && Input::TakeBackPress() && _showsNotice) Hide(_adTypeShowing);
}

void AdOverlay::ShowLoadingPanel(float timeout, AdTypeEnum adShowing, std::function<void()> onTimeout) {
  _adTypeShowing = adShowing;
  _showsNotice = false;
  _adLoadingPanel->ShowLoadingPanel(true, "Loading Ads");
  TaskTimeOut::NewTimeOut(*this, Key_loading_panel_ad_timeout, timeout, [this, onTimeout] {
    ResetFullAdsShowingFlag();
    onTimeout();
  });
}

void AdOverlay::InformNoInternet(AdTypeEnum adType) {
  if (BelongsTo(adType)) TaskTimeOut::Cancel(Key_loading_panel_ad_timeout);
  _adTypeShowing = adType;
  _showsNotice = true;
  _adLoadingPanel->ShowNoInternetMessage(true);
}

void AdOverlay::Hide(AdTypeEnum adType) {
  if (!BelongsTo(adType)) return;
  _adLoadingPanel->ShowLoadingPanel(false);
  TaskTimeOut::Cancel(Key_loading_panel_ad_timeout);
}

// The afterglow of an earlier ad must not clear the flag under this one.
void AdOverlay::FullAdIsBeingShown() {
  TaskTimeOut::Cancel(Key_full_ads_showing_timeOut);
  _fullAdIsBeingShown = true;
}

void AdOverlay::ResetFullAdsShowingFlag(bool force) {
  if (_fullAdIsBeingShown && !force)
    return TaskTimeOut::NewTimeOut(*this, Key_full_ads_showing_timeOut, kAfterglowSeconds,
                                   [this] { _fullAdIsBeingShown = false; });
  _fullAdIsBeingShown = false;
  TaskTimeOut::Cancel(Key_full_ads_showing_timeOut);
}
