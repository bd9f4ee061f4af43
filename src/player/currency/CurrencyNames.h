// The pictures for amounts of a currency, and their identifiers in Images.
#pragma once

#include <string>

#include "core/state/ECurrency.h"
#include "ui/images/Images.h"

namespace CurrencyNames {

// The constant's name and its value differ for the big heap, and the value is what Images looks
// up.
inline constexpr auto coin_single = "coin", coin_small_heap = "coin_small_heap",
                      coin_big_heap = "coin_multiple";
inline constexpr auto gem_single = "gem", gem_heap = "gem_heap", gem_big_heap = "gem_big_heap";

// One gem shows the single picture and two or more the heap. For coins, 1 is single, 2 to 49 the
// small heap and 50 upwards the big one; 0 also gives the small heap.
inline std::string GetCurrencyImage(int coinValueToGet, ECurrency currency) {
  if (currency == ECurrency::gem) return coinValueToGet < 2 ? gem_single : gem_heap;
  if (coinValueToGet == 1) return coin_single;
  return coinValueToGet >= 50 ? coin_big_heap : coin_small_heap;
}

inline Sprite PictureOf(int amount, ECurrency currency) {
  return Images::GetImage(GetCurrencyImage(amount, currency));
}

}  // namespace CurrencyNames
