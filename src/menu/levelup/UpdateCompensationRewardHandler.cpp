/*
 * Shows a one-time gift of coins and gems and pays it out. SetValues has to come before the click,
 * since Collect pays the amounts stored there.
 */
#include "menu/levelup/UpdateCompensationRewardHandler.h"

#include <fmt/core.h>

#include "core/format/NumberFormatter.h"
#include "player/rewards/IRewardCollector.h"

UpdateCompensationRewardHandler::UpdateCompensationRewardHandler(const View& view) : _view(view) {
  Listen(view.BtnCollect->OnClick, &UpdateCompensationRewardHandler::Collect);
}

void UpdateCompensationRewardHandler::SetValues(int level, int coins, int gems) {
  _coinsValue = coins;
  _gemsValue = gems;
  _view.TxtMsg->SetText(fmt::format("Thank you for playing our game and reaching level {}", level));
  _view.TxtCoinValue->SetText(NumberFormatter::FormatNumberToMillion(coins, 9999));
  _view.TxtGemValue->SetText(NumberFormatter::FormatNumberToMillion(gems, 9999));
  _view.CoinItem->SetActive(coins > 0);
  _view.GemItem->SetActive(gems > 0);
}

void UpdateCompensationRewardHandler::Collect() {
  auto* collector = IRewardCollector::Find();
  if (!collector) return;
  // The button is blocked before anything is paid, so a second click cannot pay the gift again.
  _view.BtnCollect->SetInteractable(false);
  OnCollected.Raise();

  // Given to both flights, so the panel closes with the first one that lands.
  const auto hide = WhileAlive([this] { SetActive(false); });
  if (_coinsValue > 0)
    collector->CollectCurrency(_coinsValue, ECurrency::coin,
                               {.startingPoint = _view.CoinItem, .onComplete = hide});
  if (_gemsValue > 0)
    collector->CollectCurrency(_gemsValue, ECurrency::gem,
                               {.startingPoint = _view.GemItem, .onComplete = hide});
  // With nothing to pay no flight would ever call hide, so the panel is closed directly.
  if (_coinsValue <= 0 && _gemsValue <= 0) hide();
}
