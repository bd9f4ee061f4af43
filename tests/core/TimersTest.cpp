/*
 * Checks named time-outs, cancellation tokens and a stored countdown against simulated time, which
 * Wait and WaitUntil move on. Time::SetScale(0) freezes game time to prove that the timers follow
 * real time. Time-outs and tokens go by name, so a new one displaces the old one of that name. A
 * countdown keeps its end in the preferences under its ID, which lets another timer object with
 * that ID carry on after Restart().
 */
#include "core/Recorder.h"
#include "core/timers/CountDownTimer.h"
#include "core/timers/TaskCancellation.h"
#include "core/timers/TaskTimeOut.h"
#include "engine/time/Time.h"
#include "platform/Prefs.h"
#include "platform/VirtualDevice.h"
#include "support/EngineTest.h"

namespace {

struct Timers : EngineTest {
  CountDownTimer& NewTimer() {
    auto& timer = Root().Add("Timer").Attach<CountDownTimer>();
    timer.SetID("spin", true);
    return timer;
  }
};

TEST_F(Timers, TimeOutsLastWholeRealSeconds) {
  Time::SetScale(0);
  // Fractions become whole seconds, 0.2 lasting 1 and 1.5 lasting 2. A length of 0 stands for the
  // default of 3, and a negative one fires before any time has passed, hence its zero tolerance.
  for (const auto& [length, expected] : {std::pair(0.f, 3), {0.2f, 1}, {1.5f, 2}, {20.f, 20}, {-1.f, 0}}) {
    const double start = Time::RealNow();
    bool fired = false;
    TaskTimeOut::NewTimeOut("wait", length, {}, [&] { fired = true; });
    ASSERT_TRUE(WaitUntil([&] { return fired; }));
    EXPECT_NEAR(Time::RealNow() - start, expected, length < 0 ? 0 : 0.04) << length;
  }
}

TEST_F(Timers, AReplacedCancelledOrOrphanedTimeOutNeverFires) {
  std::string calls;
  const auto say = [&](char letter) { return [&calls, letter] { calls += letter; }; };
  auto& owner = Root().Add("Owner").Attach<Component>();
  TaskTimeOut::NewTimeOut(owner, "owned", 1, say('o'));
  owner.GetNode().Destroy();
  TaskTimeOut::NewTimeOut("wait", 2, say('c'), say('1'));
  TaskTimeOut::NewTimeOut("wait", 2, {}, say('2'));
  TaskTimeOut::NewTimeOut("late", 5, {}, say('3'));
  Wait(0.9);
  // The replaced time-out does not report its cancellation at the moment of replacement: 'c' is
  // still missing after 0.9 seconds and arrives before '2'.
  EXPECT_EQ(calls, "");
  Wait(2);
  // At 2.9 seconds only "late" is pending. The wait that follows runs past the moment it was due.
  TaskTimeOut::CancelAll();
  Wait(5);
  EXPECT_EQ(calls, "c2");
}

TEST_F(Timers, ANewTokenCancelsTheOldOne) {
  // Declarators are initialised from left to right, so second is the newer token.
  const auto first = TaskCancellation::New("work"), second = TaskCancellation::New("work");
  EXPECT_TRUE(first.IsCancelled());
  EXPECT_FALSE(second.IsCancelled());
  TaskCancellation::CancelAll();
  EXPECT_TRUE(second.IsCancelled());
}

TEST_F(Timers, ACountdownAnnouncesEachSecondAndMayRestartAtItsEnd) {
  auto& timer = NewTimer();
  // The recorder has to subscribe before the handler below, which expects the current end to be
  // counted already: 1 at the first end, which restarts the timer, and 2 at the next, which does
  // not.
  Recorder values(timer.OnTimerValueUpdated), ends(timer.OnTimerIsUp);
  timer.OnTimerIsUp.Subscribe([&] {
    if (ends.seen.size() == 1) timer.ResetAndRestartTimer(1);
  });
  Time::SetScale(0);
  timer.ResetAndRestartTimer(3);
  // Just before the end the announced value is already 0, yet the timer is not up until the full
  // three seconds are over.
  Wait(2.95);
  EXPECT_THAT(values.seen, ElementsAre("3", "2", "1", "0"));
  EXPECT_THAT(ends.seen, IsEmpty());
  Wait(3);
  EXPECT_EQ(ends.seen.size(), 2u);
}

TEST_F(Timers, TheStoredEndGovernsAfterARestartAndAfterHiding) {
  // The clock starts at 10:00:00, so the stored end is 10:05:00. Restarting at 10:04:00 leaves 60
  // seconds, announced as 59 once a moment has passed, and as 39 after 20 seconds in hiding.
  NewTimer().ResetAndRestartTimer(300);
  options.clock = "2027-03-01T10:04:00";
  Restart();
  auto& timer = NewTimer();
  // Nothing starts this timer explicitly; the flag makes it pick up the stored end by itself, both
  // at first and when it is shown again.
  timer.ResumeOnEnabled = true;
  Recorder values(timer.OnTimerValueUpdated);
  Wait(0.5);
  EXPECT_FALSE(timer.IsTimerUp());
  timer.SetActive(false);
  Wait(20);
  timer.SetActive(true);
  EXPECT_THAT(values.seen, ElementsAre("59", "39"));

  // About half a second is left now, 60 - 0.5 - 20 - 39, and that counts as no time left.
  VirtualDevice::ShiftClock(39);
  EXPECT_FALSE(timer.CanContinueFromSavedTimer());
  EXPECT_TRUE(timer.IsTimerUp() && timer.Cancel());
}

TEST_F(Timers, AnUnreadableEndIsUpAndSaysSoOnce) {
  Prefs::SetString("Key_timer_spin", "tomorrow");
  auto& timer = NewTimer();
  Recorder values(timer.OnTimerValueUpdated), ends(timer.OnTimerIsUp);
  timer.InformIfTimerUpOnResume = true;
  timer.StartTimer(true);
  timer.StartTimer(true);
  Wait(1);
  EXPECT_THAT(values.seen, IsEmpty());
  EXPECT_EQ(ends.seen.size(), 1u);
}

TEST_F(Timers, ACancelledCountdownIsUpAndNeverEnds) {
  auto& timer = NewTimer();
  Recorder cancels(timer.OnCancelled), ends(timer.OnTimerIsUp);
  timer.ResetAndRestartTimer(2);
  // Cancel() answers false during the run and true after CancelCountDown(). All three calls
  // together raise OnCancelled once.
  EXPECT_FALSE(timer.Cancel());
  timer.CancelCountDown();
  Wait(3);
  EXPECT_TRUE(timer.Cancel() && timer.IsTimerUp());
  EXPECT_EQ(cancels.seen.size(), 1u);
  EXPECT_THAT(ends.seen, IsEmpty());
}

}  // namespace
