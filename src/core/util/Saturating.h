// Arithmetic that stops at the integer's limits instead of wrapping, for balances, statistics and rewards.
#pragma once

#include <concepts>
#include <limits>
#include <type_traits>
#include <utility>

namespace Saturating {

template <std::signed_integral T>
constexpr T Limit(bool negative) {
  return negative ? std::numeric_limits<T>::min() : std::numeric_limits<T>::max();
}

// From any number, cutting towards zero. A NaN gives 0.
template <std::signed_integral T = int, class From>
constexpr T Cast(From value) {
  if constexpr (std::is_floating_point_v<From>) {
    if (value != value) return 0;
    const auto lowest = static_cast<From>(std::numeric_limits<T>::min());
    return value > lowest && value < -lowest ? static_cast<T>(value) : Limit<T>(value < 0);
  } else {
    return std::in_range<T>(value) ? static_cast<T>(value) : Limit<T>(std::cmp_less(value, 0));
  }
}

// The result has the first operand's type.
template <std::signed_integral T>
constexpr T Add(T a, std::signed_integral auto b) {
  T sum{};
  return __builtin_add_overflow(a, b, &sum) ? Limit<T>(b < 0) : sum;
}

template <std::signed_integral T>
constexpr T Subtract(T a, std::signed_integral auto b) {
  T difference{};
  return __builtin_sub_overflow(a, b, &difference) ? Limit<T>(b > 0) : difference;
}

template <std::signed_integral T>
constexpr T Multiply(T a, std::signed_integral auto b) {
  T product{};
  return __builtin_mul_overflow(a, b, &product) ? Limit<T>((a < 0) != (b < 0)) : product;
}

}  // namespace Saturating
