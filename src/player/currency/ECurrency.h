// A currency's name is its balance key, its name in the change event and the identifier of its picture.
#pragma once

#include <string>

enum class ECurrency { coin, gem, none };

inline std::string ToString(ECurrency currency) {
  return currency == ECurrency::coin ? "coin" : currency == ECurrency::gem ? "gem" : "none";
}
