#pragma once

enum class ECurrency { coin, gem, none };

// The key of its balance, and the name of its picture.
constexpr const char* ToString(ECurrency currency) {
  return currency == ECurrency::coin ? "coin" : currency == ECurrency::gem ? "gem" : "none";
}
