// Dates and durations as text, and times as ticks or epoch seconds. A date is stored as ToText writes it
// and read back with ToDate; whatever does not read is kZeroDate, which means no date.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/Clock.h"

inline constexpr LocalTime kZeroDate = std::chrono::local_days(std::chrono::year(1) / 1 / 1);

namespace DateAndTimeHelper {

std::string ToText(LocalTime val);  // 2027-03-01 10:00:00, held to the years 1 to 9999.
LocalTime ToDate(std::string_view val);
LocalTime ConvertToDateTime(std::string_view dateTime);  // Logs a text that does not read.

int ToDateNumber(LocalTime val);  // 20270301 for the first of March 2027.
LocalTime FromDateNumber(int number);

// Knows d, dd, ddd, dddd, M, MM, MMM, MMMM, yy, yyyy, H, HH, h, hh, m, mm, s, ss and tt.
std::string ToFormat(LocalTime val, std::string_view format);

std::string SecondsToMinutesString(int s);  // 59:59, and above an hour 01:00:01.
std::string GetSecondInFullTimeString(int second);

// Ticks count tenths of a microsecond from kZeroDate on the local clock.
std::int64_t GetCurrentTimeInTick();
std::int64_t GetSecondInTick(int second);
int GetTickInSecond(std::int64_t ticks);
std::int64_t AddToCurrentTickTime(std::int64_t storeTimeInSec);
bool TickTimeExpired(std::int64_t timeStored, int offSecond);
std::int64_t GetMidnightTimeInTick();
std::int64_t GetTodayRemainingTimeTillMidnight();

int GetCurrentEpochTime();
int GetRemainingTime(int expireTime);
bool UnixTimeExpired(std::int64_t epochSeconds, int offSecond);

}  // namespace DateAndTimeHelper
