/*
 * Shows one currency's balance and keeps it current through the shared change event. Start fills
 * in the first value and then listens; each matching event sets the number and label and punches
 * the node. A tap on the counter opens an offer of more for watching an ad.
 */
#include "player/currency/CurrencyUI.h"

#include <fmt/core.h>

#include "core/bridges/AdService.h"
#include "player/currency/Currency.h"
#include "player/currency/CurrencyNames.h"
#include "ui/dialogue/MessagePanelsHandler.h"

void CurrencyUI::Start() {
  CurrencyUpdated(ToString(eCurrencyType), Currency::GetCurrencyValue(eCurrencyType, true));
  Listen(Currency::OnCurrencyUpdated, &CurrencyUI::CurrencyUpdated);
  Listen(Currency::OnAnimateStatusChange, &CurrencyUI::SetAnimateStatus);
}

void CurrencyUI::CurrencyUpdated(const std::string& currencyIdentifier, int currencyValue) {
  // The event is raised for every currency, so the others are dropped here.
  if (currencyIdentifier != ToString(eCurrencyType)) return;
  SetValue(currencyValue, std::exchange(_firstTime, false));
  SetLabel(currencyIdentifier);
  Animate();
}

void CurrencyUI::Animate() {
  if (!_canAnimate) return;
  // A new punch has to begin at scale 1. Changes in quick succession would otherwise start from a
  // half-finished scale.
  StopPunch();
  Tween().PunchScale(0.3f, 0.1f).With(Ease::Linear).OnRealTime();
}

void CurrencyUI::StopPunch() {
  GetNode().KillTweens();
  GetNode().SetScale(1);
}

void CurrencyUI::ShowPanelToWatchAds() {
  auto* ads = AdService::Find();
  // Asked for once, so that the text and the picture show the same amount.
  const int amount = ads ? ads->GetCurrencyForAdReward(eCurrencyType) : 0;
  const bool gems = eCurrencyType == ECurrency::gem;
  const std::string word = gems ? "Gems" : "Coins";

  AdConfirmativePanelMessage offer;
  offer.title = "Get Free " + word;
  offer.message = fmt::format("Get {0} {1} \n Watching video ad", amount, word);
  offer.image = CurrencyNames::PictureOf(amount, eCurrencyType);
  offer.canCloseWithOverlayPanel = true;
  // Coins keep the request's default type.
  if (gems) offer.adRequest.type = RewardAdTypeEnum::autoGemReward;
  ShowMessage(offer);
}
