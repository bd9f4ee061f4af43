// A balance that counts to each new value, with a short punch.
#pragma once

#include "core/state/ECurrency.h"
#include "ui/widgets/NumberDataUpdater.h"

class CurrencyUI : public NumberDataUpdater {
 public:
  CurrencyUI(ECurrency currency, Ref<Label> valueText)
      : NumberDataUpdater(valueText), eCurrencyType(currency) {}

  void Animate();
  // Affects later punches. One that is already running goes on, and the number is updated either
  // way.
  void SetAnimateStatus(bool canAnimate) { _canAnimate = canAnimate; }
  void ShowPanelToWatchAds();

  const ECurrency eCurrencyType;

 private:
  void Start() override;
  // A node disabled in the middle of a punch would otherwise keep its odd scale.
  void OnDisable() override { StopPunch(); }
  void CurrencyUpdated(const std::string& currencyIdentifier, int currencyValue);
  void StopPunch();

  // _firstTime falls at the first update for this currency, which Start itself makes.
  bool _firstTime = true, _canAnimate = true;
};
