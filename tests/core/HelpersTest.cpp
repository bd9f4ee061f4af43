/*
 * Exercises logging, saturating arithmetic, list editing, singletons, keyed sequences and node
 * pools. The log tests attach a Recorder to an event and compare what arrives. Tests that need
 * nodes or passing time use the engine fixture, build under Root() and move time on with Wait().
 */
#include "core/Recorder.h"
#include "core/format/ConversionFromString.h"
#include "core/log/PrintLog.h"
#include "core/log/ReportsLog.h"
#include "core/util/ArrayHelper.h"
#include "core/util/CoroutineManager.h"
#include "core/util/ObjectPooling.h"
#include "core/util/Saturating.h"
#include "core/util/Singleton.h"
#include "platform/Device.h"
#include "support/EngineTest.h"

namespace {

TEST(Log, ColoursPresentValuesAndObeysTheSwitch) {
  Recorder log(PrintLog::OnLogMessage);
  // A lone argument is no format string, so its braces survive.
  PrintLog::Log("{as is}");
  PrintLog::Warning("{} of {}", 1, "two");
  PrintLog::Error(std::optional<int>());
  PrintLog::StopLog();
  PrintLog::Error("silent");
  // TestUrlIs still gets through after StopLog(), unlike Error.
  PrintLog::TestUrlIs("always");
  EXPECT_THAT(log.seen, ElementsAre("{as is}", "<Color=Orange>1 of two</Color>", "null", "always"));
}

TEST(Log, TheRelayNormalisesWhatItPassesOn) {
  Recorder names(ReportsLog::OnAnalyticsLog), values(ReportsLog::OnAnalyticsEventWithValue);
  // The relay's events have to fire even with printing switched off.
  PrintLog::StopLog();
  ReportsLog::AnalyticsLog("won True");
  // Names are cut to 40 characters, so five of these 45 are lost.
  ReportsLog::AnalyticsLog(std::string(45, 'a'));
  // With a parameter the text goes to the other event and in lower case.
  ReportsLog::AnalyticsLog("LEVEL_UP", "FROM_LVL", 7);
  EXPECT_THAT(names.seen, ElementsAre("WONTRUE", std::string(40, 'A')));
  EXPECT_THAT(values.seen, ElementsAre("level_up from_lvl 7"));
}

TEST(Saturating, StopsAtTheLimits) {
  using namespace Saturating;
  EXPECT_EQ(Add(INT32_MAX, 1), INT32_MAX);
  // The limits are those of 32 bits even when an operand has 64.
  EXPECT_EQ(Add(1, INT64_MIN), INT32_MIN);
  EXPECT_EQ(Subtract(0, INT32_MIN), INT32_MAX);
  EXPECT_EQ(Multiply(-70'000, 70'000), INT32_MIN);
  EXPECT_EQ(Cast(2147483648.f), INT32_MAX);
  EXPECT_EQ(Cast(-2.9), -2);
  // NaN has no nearest integer and converting it directly is undefined in C++, so it maps to 0.
  EXPECT_EQ(Cast(NAN), 0);
}

TEST(ArrayHelper, RemovesOnlyTheFirstMatch) {
  // Add makes {1, 2, 1}; Remove then takes the leading 1 and leaves the last.
  EXPECT_THAT(ArrayHelper<int>::Remove(ArrayHelper<int>::Add({1, 2}, 1), 1), ElementsAre(2, 1));
}

TEST(ArrayHelper, LeavesAMissingListAlone) {
  // For a null list, getting past these two calls is the whole check.
  std::vector<int>* const missing = nullptr;
  ArrayHelper<int>::Add(missing, 1);
  ArrayHelper<int>::Remove(missing, 1);
  std::vector list{1, 2};
  ArrayHelper<int>::Remove(&list, 1);
  ArrayHelper<int>::Add(&list, 3);
  EXPECT_THAT(list, ElementsAre(2, 3));
}

using Helpers = EngineTest;

struct Lonely : Component, Singleton<Lonely> {};

TEST_F(Helpers, ASingletonIsKeptUntilDestroyed) {
  EXPECT_FALSE(Lonely::GetInstance());
  auto& first = Root().Add("First").Attach<Lonely>();
  auto& second = Root().Add("Second").Attach<Lonely>();
  EXPECT_EQ(Lonely::GetInstance(), &first);
  // Being inactive doesn't cost the first its place; destroying it hands over to the second
  // without a frame in between.
  first.SetActive(false);
  EXPECT_EQ(Lonely::GetInstance(), &first);
  first.GetNode().Destroy();
  EXPECT_EQ(Lonely::GetInstance(), &second);
}

// Writes through the pointer after the pause, so the string must outlive the sequence.
Sequence SayLater(std::string* said, char letter) {
  co_await Seconds(1);
  *said += letter;
}

TEST_F(Helpers, AKeyRunsOneSequence) {
  auto& manager = Root().Attach<CoroutineManager>();
  std::string said;
  manager.StartCoroutineWithKey("kept", SayLater(&said, 'a'));
  // Starting under a key in use replaces the running sequence, so a is lost.
  manager.StartCoroutineWithKey("kept", SayLater(&said, 'b'));
  manager.StartCoroutineWithKey("stopped", SayLater(&said, 'c'));
  manager.StopTheCoroutineWithKey("stopped");
  Wait(2);
  manager.StartCoroutineWithKey("kept", SayLater(&said, 'd'));
  manager.StopAllCoroutinesWithKeys();
  // Two seconds exceed the one-second pause, so a surviving sequence would have added its letter.
  Wait(2);
  EXPECT_EQ(said, "b");
}

TEST_F(Helpers, APoolReusesItsNodesAndThenGrows) {
  using namespace ObjectPooling;
  const Template item = [](Node& parent) -> Node& { return parent.Add("Item"); };
  auto& spot = Root().Add("Spot", {30, 40});
  Queue pool;
  InitializeObjectPooling(pool, 2, item, spot, Root());
  // The pool still holds an entry for the destroyed node; the next request must skip it and return
  // the other one.
  pool.front()->Destroy();
  Node* waiting = pool.back().Get();
  EXPECT_FALSE(waiting->IsActive());

  EXPECT_EQ(GetItemFromObjectPool(pool, item, spot, Root()), waiting);
  // The pool is now empty, so the template makes a new node, placed at the spot.
  Node* fresh = GetItemFromObjectPool(pool, item, spot, Root());
  EXPECT_TRUE(waiting->IsActive() && fresh->IsActive() && fresh != waiting && pool.empty());
  EXPECT_EQ(fresh->CanvasPosition(), spot.CanvasPosition());
}

TEST_F(Helpers, TextReachesTheClipboard) {
  ConversionFromString::CopyToClipboard("Morvath");
  EXPECT_EQ(Device::Clipboard(), "Morvath");
}

}  // namespace
