// The strip under the bid dialog that deals again. The re-deals left are kept across games, and only a
// rewarded ad refills them.
#pragma once

#include "engine/draw/Image.h"
#include "engine/draw/Label.h"
#include "engine/widgets/Button.h"

class RedealOffer : public Component {
 public:
  static constexpr auto KEY_REDISTRIBUTION_REMAIN_COUNT = "key_redistribution_remain_count";
  static constexpr auto KEY_REDISTRIBUTION_TOTAL_COUNT = "key_redistribution_total_count";

  struct View {
    Ref<Node> strip;
    Ref<Button> button;
    Ref<Label> caption;
    Ref<Image> icon;
  };

  explicit RedealOffer(View view);

  bool CanRedistributeCards() const { return _remaining > 0; }

  Event<> OnRedeal;  // One has been spent.

  bool AutoRedistributeOnAdSuccess = true;
  bool SkipWatchingAds = false;  // For testing: no ad is shown, and the next field is its result.
  bool RewardAdWatchSuccessCallback = false;

 private:
  void OnEnable() override;

  void RedistributionButtonClicked();
  void WatchAd();
  void RewardAdWatched(bool success);
  void SetRemaining(int remaining);
  void DisplayTheRemainingCount();

  View _view;
  int _total = 0, _remaining = 0;
};
