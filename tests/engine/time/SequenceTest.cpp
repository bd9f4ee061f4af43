#include <stdexcept>
#include <system_error>

#include "engine/Engine.h"
#include "engine/time/Animator.h"
#include "engine/time/Time.h"
#include "platform/Console.h"
#include "support/EngineTest.h"

namespace {

using SequenceTest = EngineTest;

Component& Owner() { return Engine::Get().Services(); }

Sequence SetAfter(::Wait wait, bool* flag) {
  co_await wait;
  *flag = true;
}

Task<int> Doubled(Future<int> input) {
  const int value = co_await input;
  if (value < 0) throw std::runtime_error("expected");
  co_return value * 2;
}

Sequence Store(Future<int> input, int* result) { *result = co_await Doubled(input); }

Sequence Slide(Node* node, bool* arrived) {
  co_await Owner().Tween(node).MoveXTo(60, 1).With(Ease::Linear);
  *arrived = true;
}

TEST_F(SequenceTest, TimeScaleZeroStopsOnlyScaledTime) {
  bool scaled = false, real = false;
  Node &slow = Root().Add("Scaled"), &fast = Root().Add("Real");
  Time::SetScale(0);
  Owner().Run(SetAfter(Seconds(1), &scaled));
  Owner().Run(SetAfter(RealSeconds(1), &real));
  Owner().Tween(slow).FadeTo(0, 1);
  Owner().Tween(fast).FadeTo(0, 1).OnRealTime();
  Frames(59);
  EXPECT_FALSE(real);
  Frames(1);
  EXPECT_TRUE(real && !scaled);
  EXPECT_EQ(slow.Alpha(), 1);
  EXPECT_EQ(fast.Alpha(), 0);

  Time::SetScale(2);
  Frames(30);
  EXPECT_TRUE(scaled);
  EXPECT_EQ(slow.Alpha(), 0);
}

TEST_F(SequenceTest, ResultsReturnToTheCallerAndAnExceptionEndsOneSequence) {
  Future<int> good, bad;
  int first = 0, second = 0;
  const Running failing = Owner().Run(Store(bad, &first));
  Owner().Run(Store(good, &second));
  bad.Set(-1);
  good.Set(21);
  Frames(1);
  EXPECT_FALSE(failing.IsRunning());
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 42);
  EXPECT_EQ(Console::TakeFaults().size(), 1u);
}

// What the system throws when it refuses memory, or a thread.
std::exception_ptr Refusal(bool thread) {
  if (thread)
    return std::make_exception_ptr(
        std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again)));
  return std::make_exception_ptr(std::bad_alloc());
}

Task<int> Refuse(std::exception_ptr refusal) {
  co_await NextFrame();
  std::rethrow_exception(refusal);
}

Sequence AwaitRefusal(std::exception_ptr refusal) { co_await Refuse(refusal); }

struct Refusing : Component {
  explicit Refusing(std::exception_ptr refusal) : refusal(refusal) {}
  void Update() override { std::rethrow_exception(refusal); }
  std::exception_ptr refusal;
};

// Going on would leave a frame cut short: wherever it is thrown, it ends the frame.
TEST_F(SequenceTest, RunningOutOfMemoryIsNeverSwallowed) {
  const std::function<void(std::exception_ptr)> places[] = {
      [](auto refusal) { Owner().Run(AwaitRefusal(refusal)); },
      [](auto refusal) { Owner().Tween().Delay(0.1f).Call([=] { std::rethrow_exception(refusal); }); },
      [this](auto refusal) { Root().Add("Refusing").Attach<Refusing>(refusal); },
      [](auto refusal) {
        Event<> event;
        Owner().Listen(event, [] {});
        Owner().Listen(event, [=] { std::rethrow_exception(refusal); });
        event.Raise();
      },
  };
  for (const bool thread : {false, true}) {
    for (std::size_t place = 0; place < std::size(places); ++place) {
      Restart();
      const auto run = [&] {
        places[place](Refusal(thread));
        Frames(30);
      };
      if (thread) {
        EXPECT_THROW(run(), std::system_error) << place;
      } else {
        EXPECT_THROW(run(), std::bad_alloc) << place;
      }
      EXPECT_TRUE(Console::TakeFaults().empty()) << place;
    }
  }
}

TEST_F(SequenceTest, ReplacingASequenceStopsItAndTheTweenThatItAwaits) {
  Node& node = Root().Add("Node");
  bool arrived = false, other = false;
  Running running = Owner().Run(Slide(&node, &arrived));
  Frames(30);
  running = Owner().Run(SetAfter(EndOfFrame(), &other));
  Wait(1);
  EXPECT_NEAR(node.Position().x, 30, 0.01);
  EXPECT_TRUE(other && !arrived);
}

TEST_F(SequenceTest, TweenStepsRunTogetherOrInTurnAndEndExactly) {
  Node& node = Root().Add("Node");
  float xAtCall = 0;
  Owner()
      .Tween(node)
      .JumpTo({100, 0}, 50, 1, 1)
      .With(Ease::Linear)
      .ScaleTo(2, 0.5f)
      .Call([&] { xAtCall = node.Position().x; })
      .MoveThrough({{0, 80}, {7, 7}}, 0.5f)
      .Then()
      .Shake({20, 20}, 0.3f)
      .PunchScale(0.5f, 0.3f);
  Frames(30);
  EXPECT_NEAR(node.Position().y, 50, 0.1);
  EXPECT_NEAR(node.Scale().x, 2, 0.001);
  Wait(2);
  EXPECT_EQ(xAtCall, 100);
  EXPECT_EQ(node.Position(), (Vec2{7, 7}));
  EXPECT_EQ(node.Scale(), (Vec2{2, 2}));
}

TEST_F(SequenceTest, LoopsRestartAndYoyosComeBack) {
  Node &looped = Root().Add("Looped"), &yoyo = Root().Add("Yoyo");
  int completions = 0;
  Owner().Tween(looped).MoveXTo(60, 1).With(Ease::Linear).Loop();
  Owner().Tween(yoyo).MoveXTo(60, 1).With(Ease::Linear).Yoyo(2).OnComplete([&] { ++completions; });
  Frames(75);
  EXPECT_NEAR(looped.Position().x, 15, 0.1);
  EXPECT_NEAR(yoyo.Position().x, 45, 0.1);
  Wait(2);
  EXPECT_EQ(yoyo.Position().x, 0);
  EXPECT_EQ(completions, 1);
}

TEST_F(SequenceTest, OnlyAnAnimationThatFinishesReportsItsEnd) {
  auto& animator = Root().Add("Node").Attach<Animator>();
  animator.Define("in", [](Tweener& t) { t.FadeTo(1, 1); }).Define("out", [](Tweener& t) { t.FadeTo(0, 1); });
  animator.playOnEnable = "in";
  std::string ended;
  animator.OnEnded.Subscribe([&](const std::string& name) { ended += name; });
  Wait(0.5);
  animator.Play("out");
  Wait(2);
  EXPECT_EQ(ended, "out");
}

}  // namespace
