/*
 * Keeps the balances in memory and mirrors them to the preferences. The constructor reads the list
 * of names and then one integer for each; every later change goes through Put, which applies the
 * floor of 0, and is followed by a full save. The new-player flag ends with the first
 * IncreaseCurrency, while SetCurrencyValue leaves it as it is.
 */
#include "player/currency/CurrencyManager.h"

#include <algorithm>

#include "core/storage/JsonHelper.h"
#include "core/util/Saturating.h"
#include "platform/Prefs.h"

namespace {

// The game's own currencies are always among them: one left out would read 0 and be overwritten.
std::vector<std::string> SavedNames() {
  const auto text = Prefs::GetString(CurrencyManager::KEY_CURRENCY_DATA);
  const auto saved = JsonHelper::FromJson<std::string>(text);
  if (!saved && !text.empty()) Console::Warning("Exception error: malformed list of currencies");
  // A malformed list counts as an empty one, so the built-in names added below still load their
  // balances.
  auto names = saved.value_or(std::vector<std::string>());
  // A damaged list may name another preference; saving a balance over it would lose it.
  std::erase_if(names, [](const std::string& name) {
    const auto& all = Prefs::All();
    const auto found = all.find(name);
    return found != all.end() && !std::holds_alternative<int>(found->second);
  });
  // A name that is already in the list may come twice. That does no harm, since Put overwrites the
  // entry it finds.
  names.insert(names.end(), {"coin", "gem", "none"});
  return names;
}

}  // namespace

CurrencyManager::CurrencyManager() : _isNewUser(Prefs::GetInt(Key_firstTime_login, 1) == 1) {
  for (const auto& name : SavedNames()) Put(name, Prefs::GetInt(name, GetDefaultCurrency(name)));
}

int CurrencyManager::GetCurrencyValue(std::string_view currencyIdentifier, bool valueToDisplay) const {
  // The display value hides the starting coins: a new player has 5000 but is shown 0.
  if (valueToDisplay && _isNewUser) return 0;
  const auto found = std::ranges::find(_balances, currencyIdentifier, &CurrencyData::identifier);
  return found == _balances.end() ? 0 : found->value;
}

void CurrencyManager::IncreaseCurrency(const std::string& currencyIdentifier, int increasingValue) {
  // Any amount ends the new-player state, even 0 or a negative one.
  if (std::exchange(_isNewUser, false)) Prefs::SetInt(Key_firstTime_login, 0);
  SetCurrencyValue(currencyIdentifier,
                   Saturating::Add(GetCurrencyValue(currencyIdentifier), increasingValue));
}

void CurrencyManager::SetCurrencyValue(const std::string& currencyIdentifier, int value) {
  Put(currencyIdentifier, value);
  SaveCurrencyData();
}

void CurrencyManager::Put(const std::string& name, int value) {
  const auto found = std::ranges::find(_balances, name, &CurrencyData::identifier);
  // The entry is picked before it is written, because emplace_back can move the vector's storage
  // and leave found invalid.
  CurrencyData& balance = found == _balances.end() ? _balances.emplace_back() : *found;
  balance = {name, std::max(value, 0)};
}

// The balances are written before the list of names, so the list does not name a balance that has
// yet to be stored.
void CurrencyManager::SaveCurrencyData() const {
  std::vector<std::string> names;
  for (const auto& [name, value] : _balances) {
    Prefs::SetInt(name, value);
    names.push_back(name);
  }
  Prefs::SetString(KEY_CURRENCY_DATA, JsonHelper::ToJsonForNonClassArray(names));
}
