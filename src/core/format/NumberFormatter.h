// Amounts as the game shows them. Short forms cut their decimals and never round up.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace NumberFormatter {

// 12345 gives 12.34K. An amount whose low 32 bits are not above the minimum stays in full.
std::string FormatNumberToMillion(std::int64_t num, int minFormatValue, bool removeDecimalAbove1K = false);
std::string FormatNumberHelper(std::string_view numToString, std::string_view mile, int floatPoints);

std::string AddComma(int number);                                     // 1,234,567
double RoundOffForShortFormat(std::int64_t num, int minFormatValue);  // 12345 gives 12000.
std::string FormatNumberTo3Char(std::int64_t num);                    // 1.9K, 25K, 999K

}  // namespace NumberFormatter
