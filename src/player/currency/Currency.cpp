/*
 * Passes each request to a single CurrencyManager, which keeps and saves the balances, and then
 * raises OnCurrencyUpdated with the balance as stored. The event therefore carries the limited
 * value, not the requested one.
 */
#include "player/currency/Currency.h"

#include "core/util/Saturating.h"
#include "platform/Random.h"
#include "player/currency/CurrencyManager.h"
#include "player/profile/Profile.h"

namespace {

// Built on the first call from anywhere, so Init merely brings the loading forward.
CurrencyManager& Wallet() {
  static CurrencyManager wallet;
  return wallet;
}

void Announce(ECurrency currency) {
  Currency::OnCurrencyUpdated.Raise(ToString(currency), Currency::GetCurrencyValue(currency));
}

}  // namespace

void Currency::Init() { Wallet(); }
void Currency::RemoveListeners() { OnCurrencyUpdated.Clear(); }

int Currency::GetCurrencyValue(ECurrency eCurrency, bool valueToDisplay) {
  return Wallet().GetCurrencyValue(ToString(eCurrency), valueToDisplay);
}

bool Currency::IsCurrentCurrencySameAsDefault() {
  return GetCurrencyValue(ECurrency::coin) == CurrencyManager::GetDefaultCurrency("coin");
}

void Currency::IncreaseCurrency(ECurrency eCurrency, int increasingValue) {
  Wallet().IncreaseCurrency(ToString(eCurrency), increasingValue);
  Announce(eCurrency);
}

// The store's floor applies here too: taking 50 from a balance of 30 leaves 0, with no sign of the
// shortfall.
void Currency::DecreaseCurrency(ECurrency eCurrency, int decreasingValue) {
  IncreaseCurrency(eCurrency, Saturating::Subtract(0, decreasingValue));
}

void Currency::SetCurrencyValue(ECurrency eCurrency, int currencyValue) {
  Wallet().SetCurrencyValue(ToString(eCurrency), currencyValue);
  Announce(eCurrency);
}

void Currency::SetCurrencyAnimateState(bool canAnimate) { OnAnimateStatusChange.Raise(canAnimate); }

int Currency::GetRewardCurrencyValue(ECurrency currency) {
  // A draw of 2 at level 10 gives (150 + 100) * 10 = 2500 coins, or 25 gems. At level 1 the same
  // draw gives 250, which is raised to 1000 coins, or 2 gems.
  int value = (150 + 50 * Random::Range(0, 5)) * Profile::GetPlayerTotalStats(EPlayerStats::level);
  if (currency == ECurrency::gem) value /= 100;
  return std::max(value, currency == ECurrency::coin ? 1000 : 1);
}
