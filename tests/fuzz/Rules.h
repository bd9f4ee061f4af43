// Checks of the game's rules over what a reader took, for the fuzz targets.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <ranges>
#include <source_location>
#include <string_view>
#include <type_traits>

namespace Fuzz {

// `what` says which promise broke, beside the file and line that name the rule.
inline void Require(bool condition, const char* what = "",
                    std::source_location at = std::source_location::current()) {
  if (condition) return;
  std::fprintf(stderr, "a rule does not hold: %s:%u %s\n", at.file_name(), at.line(), what);
  std::abort();
}

// Whether a whole number in a record, in the records it holds or in its lists is below zero.
class NegativeFinder {
 public:
  template <class... Field>
  void Fields(std::string_view, const Field&... fields) {
    (Look(fields), ...);
  }

  template <class T>
  void Look(const T& value) {
    if constexpr (std::is_same_v<T, int>) {
      found = found || value < 0;
    } else if constexpr (requires { value.VisitFields(*this); }) {
      value.VisitFields(*this);
    } else if constexpr (std::ranges::range<T> && !std::is_convertible_v<T, std::string_view>) {
      for (const auto& each : value) Look(each);
    }
  }

  bool found = false;
};

template <class Record>
bool HasNegative(const Record& record) {
  NegativeFinder finder;
  finder.Look(record);
  return finder.found;
}

}  // namespace Fuzz
