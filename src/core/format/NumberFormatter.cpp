#include "core/format/NumberFormatter.h"

#include <fmt/core.h>

#include <cmath>

#include "core/util/Saturating.h"

namespace NumberFormatter {
namespace {

constexpr std::int64_t kThousand = 1'000, kMillion = 1'000'000, kBillion = 1'000'000'000;

bool IsAbove(std::int64_t num, int minimum) { return static_cast<std::int32_t>(num) > minimum; }
std::int64_t Magnitude(std::int64_t num) { return Saturating::Multiply(num, num < 0 ? -1 : 1); }

std::string Shorten(std::int64_t num, std::int64_t divisor, std::string_view suffix, int decimals) {
  const float quotient = static_cast<float>(num) / static_cast<float>(divisor);
  // Beyond seven digits the general format would switch to an exponent.
  const auto text =
      std::abs(quotient) < 1e7f ? fmt::format("{:.7g}", quotient) : fmt::format("{:.0f}", quotient);
  return FormatNumberHelper(text, suffix, decimals);
}

}  // namespace

std::string FormatNumberToMillion(std::int64_t num, int minFormatValue, bool removeDecimalAbove1K) {
  const auto size = Magnitude(num);
  if (!IsAbove(num, minFormatValue) || size < kThousand) return std::to_string(num);
  if (size >= kBillion) return Shorten(num, kBillion, "B", 1);
  if (size >= kMillion) return Shorten(num, kMillion, "M", 1);
  if (size < 10'000) return Shorten(num, kThousand, "K", 1);
  return Shorten(num, kThousand, "K", removeDecimalAbove1K ? 0 : size < 100'000 ? 2 : 1);
}

std::string FormatNumberHelper(std::string_view numToString, std::string_view mile, int floatPoints) {
  const auto dot = numToString.find('.');
  if (dot != numToString.npos && std::cmp_greater_equal(numToString.size() - dot - 1, floatPoints)) {
    const bool whole = floatPoints < 1 || (floatPoints == 1 && numToString[dot + 1] == '0');
    numToString = numToString.substr(0, whole ? dot : dot + 1 + floatPoints);
  }
  return std::string(numToString).append(mile);
}

std::string AddComma(int number) {
  auto text = std::to_string(number);
  const int firstDigit = number < 0;
  for (auto at = std::ssize(text) - 3; at > firstDigit; at -= 3) text.insert(at, 1, ',');
  return text;
}

double RoundOffForShortFormat(std::int64_t num, int minFormatValue) {
  if (!IsAbove(num, minFormatValue)) return static_cast<double>(num);
  const auto size = Magnitude(num);
  if (size >= 100 * kBillion) return std::nearbyint(static_cast<double>(num) / 1e8) * 1e8;
  constexpr struct {
    std::int64_t from, step;
  } kSteps[] = {{kBillion, kBillion},
                {100 * kMillion, kMillion},
                {kMillion, 100'000},
                {10'000, kThousand},
                {kThousand, 100}};
  for (const auto [from, step] : kSteps)
    if (size >= from) return static_cast<double>(num / step * step);
  return static_cast<double>(num);
}

std::string FormatNumberTo3Char(std::int64_t num) {
  if (num < kThousand) return std::to_string(num);
  const auto [unit, suffix] = num >= kBillion   ? std::pair(kBillion, 'B')
                              : num >= kMillion ? std::pair(kMillion, 'M')
                                                : std::pair(kThousand, 'K');
  const auto whole = num / unit, tenths = num % unit * 10 / unit;
  if (whole >= 10 || tenths == 0) return fmt::format("{}{}", whole, suffix);
  return fmt::format("{}.{}{}", whole, tenths, suffix);
}

}  // namespace NumberFormatter
