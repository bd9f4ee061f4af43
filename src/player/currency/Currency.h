// The player's coins and gems. Balances load on first use, are saved with every change and stay between 0
// and the integer's limit.
#pragma once

#include <string>

#include "core/state/ECurrency.h"
#include "engine/scene/Event.h"

namespace Currency {

inline Event<const std::string&, int> OnCurrencyUpdated;  // The currency's name and its new balance.
inline Event<bool> OnAnimateStatusChange;

void Init();
void RemoveListeners();

// The value to display is 0 until a new player's first increase or decrease.
int GetCurrencyValue(ECurrency eCurrency, bool valueToDisplay = false);
bool IsCurrentCurrencySameAsDefault();

void IncreaseCurrency(ECurrency eCurrency, int increasingValue);
void DecreaseCurrency(ECurrency eCurrency, int decreasingValue);
void SetCurrencyValue(ECurrency eCurrency, int currencyValue);

void SetCurrencyAnimateState(bool canAnimate);
int GetRewardCurrencyValue(ECurrency currency);  // A random ad reward that grows with the level.

}  // namespace Currency
