// The store behind Currency: one preference per balance, and one that lists their names.
#pragma once

#include <string>
#include <vector>

struct CurrencyData {
  std::string identifier;
  int value = 0;
};

class CurrencyManager {
 public:
  static constexpr auto KEY_CURRENCY_DATA = "key_saved_currency_data";
  static constexpr auto Key_firstTime_login = "Key_first_time_login";  // 1 or absent for a new player.

  static int GetDefaultCurrency(std::string_view item) { return item == "coin" ? 5000 : 0; }

  CurrencyManager();  // Loads, and writes nothing.

  int GetCurrencyValue(std::string_view currencyIdentifier, bool valueToDisplay = false) const;
  void IncreaseCurrency(const std::string& currencyIdentifier, int increasingValue);
  void SetCurrencyValue(const std::string& currencyIdentifier, int value);

 private:
  void Put(const std::string& name, int value);
  void SaveCurrencyData() const;

  std::vector<CurrencyData> _balances;  // In the order in which the names were added.
  bool _isNewUser;
};
