#include "core/format/DateAndTimeHelper.h"

#include <fmt/core.h>

#include <algorithm>
#include <optional>

#include "core/format/Text.h"
#include "core/log/PrintLog.h"
#include "core/util/Saturating.h"
#include "platform/Console.h"

namespace DateAndTimeHelper {
namespace {

using namespace std::chrono;

constexpr std::int64_t kTicksPerSecond = 10'000'000;
constexpr LocalTime kLastDate = local_days(year(10'000) / 1 / 1) - seconds(1);

std::int64_t ToTicks(LocalTime time) { return (time - kZeroDate).count() * (kTicksPerSecond / 1000); }
std::int64_t EpochSeconds() { return floor<seconds>(Clock::UtcNow()).time_since_epoch().count(); }

std::optional<LocalTime> ParseDate(std::string_view text) {
  constexpr std::string_view kShape = "0000-00-00 00:00:00";
  const auto fits = [](char c, char shape) { return shape == '0' ? c >= '0' && c <= '9' : c == shape; };
  if (!std::equal(text.begin(), text.end(), kShape.begin(), kShape.end(), fits)) return {};
  const auto number = [&](int at, int length = 2) { return *Text::Parse<int>(text.substr(at, length)); };
  const auto date = year(number(0, 4)) / number(5) / number(8);
  if (!date.ok() || date.year() < year(1) || number(11) > 23 || number(14) > 59 || number(17) > 59) return {};
  return local_days(date) + hours(number(11)) + minutes(number(14)) + seconds(number(17));
}

// One run of equal letters in a date format.
std::string FormatField(LocalTime time, char letter, std::size_t count) {
  static constexpr std::string_view kMonths[] = {"January",   "February", "March",    "April",
                                                 "May",       "June",     "July",     "August",
                                                 "September", "October",  "November", "December"};
  static constexpr std::string_view kWeekdays[] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                   "Thursday", "Friday", "Saturday"};
  const auto midnight = floor<days>(time);
  const year_month_day date(midnight);
  const hh_mm_ss clock(time - midnight);
  const auto number = [&](std::int64_t value) { return fmt::format("{:0{}}", value, count); };
  const auto name = [&](std::string_view full) { return std::string(count == 3 ? full.substr(0, 3) : full); };
  const unsigned month(date.month());
  switch (letter) {
    case 'y': return number(count > 2 ? int(date.year()) : int(date.year()) % 100);
    case 'M': return count > 2 ? name(kMonths[month - 1]) : number(month);
    case 'd':
      return count > 2 ? name(kWeekdays[weekday(midnight).c_encoding()]) : number(unsigned(date.day()));
    case 'H': return number(clock.hours().count());
    case 'h': return number(make12(clock.hours()).count());
    case 'm': return number(clock.minutes().count());
    case 's': return number(clock.seconds().count());
    case 't': return is_am(clock.hours()) ? "AM" : "PM";
    default: return std::string(count, letter);
  }
}

std::string Format(LocalTime time, std::string_view format) {
  time = std::clamp(time, kZeroDate, kLastDate);
  std::string text;
  while (!format.empty()) {
    const auto count = std::min(format.find_first_not_of(format[0]), format.size());
    text += FormatField(time, format[0], count);
    format.remove_prefix(count);
  }
  return text;
}

}  // namespace

std::string ToText(LocalTime val) { return Format(val, "yyyy-MM-dd HH:mm:ss"); }
LocalTime ToDate(std::string_view val) { return ParseDate(val).value_or(kZeroDate); }

LocalTime ConvertToDateTime(std::string_view dateTime) {
  const auto date = ParseDate(dateTime);
  if (!date && !dateTime.empty())
    Console::Error(fmt::format("Error converting provided date string to DateTime: {} is no date", dateTime));
  return date.value_or(kZeroDate);
}

int ToDateNumber(LocalTime val) {
  const year_month_day date(floor<days>(val));
  return int(date.year()) * 10000 + int(unsigned(date.month()) * 100 + unsigned(date.day()));
}

LocalTime FromDateNumber(int number) {
  if (number < 1'01'01 || number > 9999'12'31) return kZeroDate;
  const year_month_day date = year(number / 10000) / (number / 100 % 100) / (number % 100);
  return date.ok() ? LocalTime(local_days(date)) : kZeroDate;
}

std::string ToFormat(LocalTime val, std::string_view format) {
  auto text = Format(val, format);
  PrintLog::Log(text);
  return text;
}

std::string SecondsToMinutesString(int s) {
  s = std::max(s, 0);
  if (s <= 3600) return fmt::format("{:02}:{:02}", s / 60, s % 60);
  return fmt::format("{:02}:{:02}:{:02}", s / 3600, s % 3600 / 60, s % 60);
}

std::string GetSecondInFullTimeString(int second) {
  if (second == 0) return "0 sec";
  std::string text;
  if (second > 3600) {
    text = fmt::format("{} hrs", second / 3600);
    second %= 3600;
  }
  if (second >= 60) text += fmt::format("{} min", second / 60);
  if (second % 60 != 0) text += fmt::format("{} sec", second % 60);
  return text;
}

std::int64_t GetCurrentTimeInTick() { return ToTicks(Clock::LocalNow()); }
std::int64_t GetSecondInTick(int second) { return second * kTicksPerSecond; }
int GetTickInSecond(std::int64_t ticks) { return Saturating::Cast(ticks / kTicksPerSecond); }

std::int64_t AddToCurrentTickTime(std::int64_t storeTimeInSec) {
  return Saturating::Add(GetCurrentTimeInTick(), Saturating::Multiply(storeTimeInSec, kTicksPerSecond));
}

bool TickTimeExpired(std::int64_t timeStored, int offSecond) {
  return timeStored < AddToCurrentTickTime(offSecond);
}

std::int64_t GetMidnightTimeInTick() { return ToTicks(floor<days>(Clock::LocalNow()) + days(1)); }
std::int64_t GetTodayRemainingTimeTillMidnight() { return GetMidnightTimeInTick() - GetCurrentTimeInTick(); }

int GetCurrentEpochTime() { return Saturating::Cast(EpochSeconds()); }
int GetRemainingTime(int expireTime) { return Saturating::Subtract(expireTime, EpochSeconds()); }

bool UnixTimeExpired(std::int64_t epochSeconds, int offSecond) {
  return Saturating::Multiply(epochSeconds, epochSeconds < 0 ? -1 : 1) <= EpochSeconds() + offSecond;
}

}  // namespace DateAndTimeHelper
