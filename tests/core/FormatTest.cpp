/*
 * Pins the exact output of the number, duration, date and text helpers, mostly by walking tables
 * that pair an input with its expected result. The amounts sit on both sides of the points where
 * the format changes, so moving a limit or swapping cutting for rounding breaks a row. These
 * helpers are called directly, without an engine. The tick and epoch checks at the end run in the
 * engine fixture, because they depend on a clock that the test sets.
 */
#include "core/format/AppendToString.h"
#include "core/format/ConversionFromString.h"
#include "core/format/DateAndTimeHelper.h"
#include "core/format/NumberFormatter.h"
#include "core/format/Text.h"
#include "core/scenes/TavrinUtil.h"
#include "support/EngineTest.h"

namespace {

using Cases = std::initializer_list<std::pair<std::int64_t, const char*>>;
using namespace NumberFormatter;
using namespace DateAndTimeHelper;

// The second argument is the largest amount written in full: with 999, 1050 becomes 1K. Decimals
// are cut, so 1999 gives 1.9K and not 2K, and 99,999 keeps two of them. Amounts above INT32_MAX
// come back as plain digits.
TEST(Format, ShortAmountsAreCut) {
  for (const auto& [number, text] : Cases{{-5, "-5"},
                                          {999, "999"},
                                          {1050, "1K"},
                                          {1999, "1.9K"},
                                          {10'005, "10.00K"},
                                          {10'500, "10.5K"},
                                          {99'999, "99.99K"},
                                          {123'456, "123.4K"},
                                          {12'345'678, "12.3M"},
                                          {999'999'999, "1000M"},
                                          {1'000'000'000, "1B"},
                                          {2'147'483'648, "2147483648"},
                                          {INT64_MIN, "-9223372036854775808"}})
    EXPECT_EQ(FormatNumberToMillion(number, 999), text);
  // 5000 lies below the limit of 9999 and stays in full.
  EXPECT_EQ(FormatNumberToMillion(5000, 9999), "5000");
  // The third argument drops the decimals, so 123.4K becomes 123K.
  EXPECT_EQ(FormatNumberToMillion(123'456, 0, true), "123K");

  // Negative amounts stay in full here too, but 25 billion is shortened although it exceeds 32
  // bits.
  for (const auto& [number, text] : Cases{{-5000, "-5000"},
                                          {1000, "1K"},
                                          {1999, "1.9K"},
                                          {999'999, "999K"},
                                          {1'500'000, "1.5M"},
                                          {25'000'000'000, "25B"}})
    EXPECT_EQ(FormatNumberTo3Char(number), text);
  // The sign doesn't count as a digit: -123 gets no comma, -1234 gets one.
  for (const auto& [number, text] :
       Cases{{0, "0"}, {-123, "-123"}, {-1234, "-1,234"}, {1'234'567, "1,234,567"}})
    EXPECT_EQ(AddComma(number), text);
}

TEST(Format, AmountsRoundToTheStepShown) {
  // The step grows with the amount: 1234 goes to the nearest 100, 12,345 to the nearest 1000. Both
  // billion rows fit a step of half a billion, with 1.23 going down to 1 and 125.46 up to 125.5.
  for (const auto& [number, rounded] :
       std::initializer_list<std::pair<std::int64_t, double>>{{999, 999},
                                                              {1234, 1200},
                                                              {12'345, 12'000},
                                                              {1'234'567, 1.2e6},
                                                              {123'456'789, 123e6},
                                                              {1'234'567'890, 1e9},
                                                              {125'456'789'012, 125.5e9}})
    EXPECT_EQ(RoundOffForShortFormat(number, 0), rounded);
}

TEST(Format, TileAmountsRoundThousandsAndCutMillions) {
  // Thousands round, so 12,345 gives 12.35K and 999,999 gives 1000K, while 1,239,567 is cut to
  // 1.23M.
  for (const auto& [number, text] : Cases{{9999, "9999"},
                                          {10'000, "10K"},
                                          {12'345, "12.35K"},
                                          {150'000, "150K"},
                                          {999'999, "1000K"},
                                          {1'239'567, "1.23M"},
                                          {2'500'000, "2.5M"},
                                          {123'456'789, "123.4M"}})
    EXPECT_EQ(TavrinUtil::FormatNumberToMillion(number), text);
}

TEST(Format, Durations) {
  // Hours appear above 3600 seconds, not at it: 3600 is 60:00 and 3601 is 01:00:01.
  for (const auto& [seconds, text] :
       Cases{{0, "00:00"}, {61, "01:01"}, {3600, "60:00"}, {3601, "01:00:01"}, {360'061, "100:01:01"}})
    EXPECT_EQ(SecondsToMinutesString(seconds), text);
  // Parts that are zero are left out, except that zero seconds in total still gives a text.
  for (const auto& [seconds, text] :
       Cases{{0, "0 sec"}, {90, "1 min30 sec"}, {3600, "60 min"}, {3725, "1 hrs2 min5 sec"}})
    EXPECT_EQ(GetSecondInFullTimeString(seconds), text);
}

TEST(Format, DatesReadBackOrAreZero) {
  // 2028 is a leap year, so its 29 February must survive the round trip; the others are the ends
  // of the range of years.
  for (const auto* text : {"2028-02-29 23:59:59", "0001-01-01 00:00:00", "9999-12-31 23:59:59"})
    EXPECT_EQ(ToText(ToDate(text)), text);
  // An impossible day, hour 24, year 0 or a trailing blank gives kZeroDate.
  for (const auto* text : {"", "soon", "2027-02-29 10:00:00", "2027-03-01 24:00:00", "0000-03-01 10:00:00",
                           "2027-03-01 10:00:00 "})
    EXPECT_TRUE(ToDate(text) == kZeroDate) << text;
  EXPECT_EQ(ToFormat(ToDate("2027-03-01 15:04:00"), "ddd d MMM yy, h:mm tt"), "Mon 1 Mar 27, 3:04 PM");
}

TEST(Format, TextConversions) {
  EXPECT_EQ(Text::Parse<int>(" +007 "), 7);
  // The number is one above INT32_MAX.
  for (const auto* text : {"", "+-1", "1.5", "2147483648", "7x"})
    EXPECT_FALSE(Text::Parse<int>(text)) << text;
  for (const auto* text : {"nan", "inf", "1e99", "1,5"}) EXPECT_FALSE(Text::Parse<float>(text)) << text;
  // Left counts characters, not bytes: these two take four bytes in UTF-8.
  EXPECT_EQ(Text::Left("éàü", 2), "éà");
  EXPECT_EQ(ConversionFromString::ToInt("x"), 0);
  // The first 32 digits are grouped 8-4-4-4-12 and the rest is ignored; 31 digits are too few.
  EXPECT_EQ(ConversionFromString::ToUUID("0123456789abcdef0123456789abcdefXX"),
            "01234567-89ab-cdef-0123-456789abcdef");
  EXPECT_FALSE(ConversionFromString::ToUUID(std::string(31, 'a')));
  EXPECT_EQ(AppendToString::AddUrlParam("u", "f", {"1", "2"}), "u?f=1&f=2");
  // The cut falls at the first dot, not the last.
  EXPECT_EQ(AppendToString::RemoveExtension("a.b.png"), "a");
}

using Ticks = EngineTest;

TEST_F(Ticks, MidnightCrossesTheYear) {
  // The clock has to be set before Restart() for the fixture to start at that time.
  options.clock = "2027-12-31T23:00:00";
  Restart();
  EXPECT_EQ(GetTickInSecond(GetTodayRemainingTimeTillMidnight()), 3600);
  // Midnight is 3600 seconds ahead, so a span of 3599 doesn't reach it and 3601 does.
  EXPECT_FALSE(TickTimeExpired(GetMidnightTimeInTick(), 3599));
  EXPECT_TRUE(TickTimeExpired(GetMidnightTimeInTick(), 3601));
  EXPECT_EQ(GetRemainingTime(GetCurrentEpochTime() + 9), 9);
  EXPECT_TRUE(UnixTimeExpired(-GetCurrentEpochTime() - 9, 9));
  // INT64_MIN has no positive counterpart in 64 bits, so negating it would overflow.
  EXPECT_FALSE(UnixTimeExpired(INT64_MIN, 0));
}

}  // namespace
