// The strip under the bid dialog that deals again, or offers an ad when no re-deal is left.
#pragma once

#include "engine/draw/Image.h"
#include "engine/draw/Label.h"
#include "engine/widgets/Button.h"
#include "game/scene/LimitedUses.h"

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

  bool CanRedistributeCards() const { return redeals.Remaining() > 0; }
  void HideRedistributionAllowPanel() { _view.strip->SetActive(false); }

  Event<> OnRedeal;  // One has been spent.

  LimitedUses redeals;
  bool AutoRedistributeOnAdSuccess = true;

 private:
  void OnEnable() override;

  void RedistributionButtonClicked();
  void RewardAdWatched(bool success);
  void DisplayTheRemainingCount();

  View _view;
};
