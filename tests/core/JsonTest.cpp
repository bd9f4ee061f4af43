/*
 * Checks that records written as JSON read back unchanged and that unsuitable text is refused as a
 * whole. The field macros tell the writer and reader which members a struct has, and Sample
 * gathers the kinds they support. The list wrappers and the cast between record types are tested
 * on the same structs.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>

#include "core/storage/CastHelper.h"
#include "core/storage/JsonHelper.h"

namespace {

// Written as its number, so fancy appears as 1.
enum class Mode { plain, fancy };

struct Base {
  int count = 7;
  Mode mode = Mode::plain;
  RECORD_FIELDS(count, mode)
};

// The macro's list sets the order in the text: the fields of Base first, then items ahead of
// flags.
struct Sample : Base {
  std::string name = "guest";
  std::int64_t big = 0;
  float share = 0;
  std::vector<Base> items;
  // A default that isn't empty lets a test tell a kept default from an empty list.
  std::vector<bool> flags{true};
  std::optional<Base> extra;
  std::array<int, 2> pair{};
  RECORD_FIELDS_AFTER(Base, name, big, share, items, flags, extra, pair)
};

TEST(Json, WritesFieldsInOrderAndReadsThemBack) {
  // Covers escapes, characters beyond ASCII, the smallest 64-bit number and an empty optional,
  // which is written as null.
  const Sample sample{{-1, Mode::fancy}, "a\"\\\né😀", INT64_MIN, 0.1f, {{}, {2}}, {}, {}, {3, 4}};
  const std::string text =
      R"({"count":-1,"mode":1,"name":"a\"\\\u000aé😀","big":-9223372036854775808,"share":0.1,)"
      R"("items":[{"count":7,"mode":0},{"count":2,"mode":0}],"flags":[],"extra":null,"pair":[3,4]})";
  EXPECT_EQ(Json::Write(sample), text);
  EXPECT_EQ(Json::Write(Json::Parse<Sample>(text)), text);
  EXPECT_EQ(Json::Write(Json::Parse<Sample>(Json::Write(sample, true))), text);
}

TEST(Json, MissingAndNullFieldsKeepTheirDefaults) {
  // Unknown names are skipped and null leaves guest in place. The optional starts empty, so its
  // record is built from the defaults of Base before mode is read.
  const auto sample =
      Json::Parse<Sample>(R"({"unknown":[1],"name":null,"share":2,"extra":{"mode":1}})").value();
  EXPECT_EQ(sample.name, "guest");
  EXPECT_EQ(sample.share, 2);
  EXPECT_EQ(sample.flags, std::vector{true});
  EXPECT_EQ(sample.extra->count, 7);
}

TEST(Json, RefusesWhatDoesNotFit) {
  // 4294967296 is 2^32, which would pass as 0 if cut to 32 bits. 1e39 fits a double but not a
  // float.
  for (const auto* text :
       {"", "null", "[]", "3", R"({"count":1)", R"({"count":"1"})", R"({"count":1.5})",
        R"({"count":2147483648})", R"({"mode":4294967296})", R"({"big":9223372036854775808})",
        R"({"share":1e39})", R"({"share":1e999})", R"({"name":5})", R"({"items":{}})", R"({"items":[1]})",
        R"({"flags":[null]})", R"({"pair":[1,2,3]})", "{\"name\":\"\xff\"}"})
    EXPECT_FALSE(Json::Parse<Sample>(text)) << text;
  // Nesting this deep must fail cleanly; brackets inside a string don't count as nesting, even
  // after an escaped quote.
  EXPECT_FALSE(Json::Parse<JsonText>(std::string(200'000, '[') + std::string(200'000, ']')));
  EXPECT_TRUE(Json::Parse<JsonText>("\"\\\"" + std::string(1000, '[') + '"'));
}

TEST(Json, WhateverIsWrittenCanBeRead) {
  // None of the first five is valid UTF-8, which the reader refuses, so the writer has to replace
  // them.
  for (const std::string text : {"\xff", "a\xc3", "\xc0\x80", "\xed\xa0\x80", "\xf4\x90\x80\x80", "\x01\x7f"})
    EXPECT_TRUE(Json::Parse<std::string>(Json::Write(text))) << text;
  for (const float number : {FLT_MAX, FLT_MIN, -3.3f, 1e20f, 16777216.f})
    EXPECT_EQ(Json::Parse<float>(Json::Write(number)), number);
  // JSON has no notation for NaN or infinity.
  EXPECT_EQ(Json::Write(std::vector{NAN, INFINITY}), "[0,0]");
}

TEST(Json, ListsAreBareOrWrapped) {
  EXPECT_EQ(JsonHelper::ToJson(std::vector<int>{}), R"({"Items":[]})");
  EXPECT_EQ(JsonHelper::ToJsonForNonClassArray(std::vector{Mode::fancy, Mode::plain}), "[1,0]");
  EXPECT_EQ(JsonHelper::FromJson<int>("[1,2]"), (std::vector{1, 2}));
  EXPECT_EQ(JsonHelper::FromJsonWithObject<int>(R"({"Items":[1]})"), std::vector{1});
  EXPECT_FALSE(JsonHelper::FromJsonWithObject<int>("{}"));
}

struct Clashing {
  std::string count;
  RECORD_FIELDS(count)
};

TEST(Json, CastCarriesFieldsOfEqualName) {
  EXPECT_EQ((CastHelper<Base, Sample>::ToSecondClass({3}).count), 3);
  // An integer can't fill a string of the same name, so the cast throws. The extra parentheses
  // keep the template's comma from splitting the macro argument.
  EXPECT_ANY_THROW((CastHelper<Base, Clashing>::ToSecondClass({})));
}

}  // namespace
