// Shows a dot while a daily reward waits.
#pragma once

#include "engine/scene/Component.h"
#include "menu/rewards/daily/DailyRewards.h"

class DailyRewardIndicator : public Component {
 public:
  explicit DailyRewardIndicator(Ref<Node> indicator) : _indicator(indicator) {
    Listen(DailyRewards::OnDailyRewardAvailable, &DailyRewardIndicator::Refresh);
  }

  bool ShowIndicatorOnAnyClaimableRewardAvailable = true;  // Also for days that can be caught up.

 private:
  void OnEnable() override { Refresh(); }
  void Refresh() {
    _indicator->SetActive(DailyRewards::IsDailyRewardAvailable(ShowIndicatorOnAnyClaimableRewardAvailable));
  }

  Ref<Node> _indicator;
};
