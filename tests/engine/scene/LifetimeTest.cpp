/*
 * Checks when nodes, components and their work begin and end, what may change in the middle of an
 * event, and how nodes are placed on the canvas. Recorder writes each step as a word into a shared
 * trace, so comparing one string checks order and number together. Destroy() disables at once, but
 * OnDestroy comes later, which is why tests run frames before they look at the result.
 */
#include <stdexcept>

#include "engine/Engine.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Layout.h"
#include "platform/Console.h"
#include "support/EngineTest.h"

namespace {

using LifetimeTest = EngineTest;

class Recorder : public Component {
 public:
  explicit Recorder(std::string& trace) : _log(trace) {}

  // Destroying the owner does not interrupt the running step: it carries on to the next co_await
  // and is never resumed from there.
  Sequence DestroyItself() {
    co_await NextFrame();
    GetNode().Destroy();
    _log += "after ";
    co_await NextFrame();
    _log += "never ";
  }

  Sequence TickForever() {
    for (;;) {
      co_await NextFrame();
      _log += "tick ";
    }
  }

 private:
  void Awake() override { _log += "awake "; }
  void OnEnable() override { _log += "enable "; }
  void Start() override { _log += "start "; }
  void OnDisable() override { _log += "disable "; }
  void OnDestroy() override { _log += "destroy "; }

  std::string& _log;
};

// The engine outlives a test's locals, so the recorders write here.
std::string trace;

// Runs the frame that brings Start() and then clears the trace, so a test sees only what follows.
// The trace is shared, so setting up a second recorder also wipes what the first has written.
Recorder& StartedRecorder(Node& parent) {
  Recorder& recorder = parent.Add("Recorder").Attach<Recorder>(trace);
  Engine::Get().Frame();
  trace.clear();
  return recorder;
}

TEST_F(LifetimeTest, StepsWaitForTheBuilderAndRunInOrder) {
  trace.clear();
  Node& node = Root().Add("Panel");
  node.Add("Child").Attach<Recorder>(trace);
  // Deactivated before its first frame, the panel gets no call at all, not even Awake, and Find()
  // passes over it.
  node.SetActive(false);
  Frames(2);
  EXPECT_EQ(trace, "");
  EXPECT_EQ(Engine::Get().Find<Recorder>(), nullptr);

  node.SetActive(true);
  // Activation runs Awake and OnEnable inside the call, while Start waits for a frame. Switching
  // off and on later repeats only the enable and disable steps.
  EXPECT_EQ(trace, "awake enable ");
  Frames(1);
  node.SetActive(false).SetActive(true);
  Frames(1);
  node.Destroy();
  Frames(1);
  EXPECT_EQ(trace, "awake enable start disable enable disable destroy ");
}

TEST_F(LifetimeTest, AComponentMayDestroyItselfInsideItsOwnSequence) {
  // A Ref turns empty when its object is gone; a plain reference would dangle by the last check.
  Ref<Recorder> recorder = StartedRecorder(Root());
  recorder->Run(recorder->DestroyItself());
  Frames(3);
  EXPECT_EQ(trace, "disable after destroy ");
  EXPECT_FALSE(recorder);
}

TEST_F(LifetimeTest, AComponentMayDestroyItselfInsideItsTweenOrHandler) {
  Ref<Recorder> tweened = StartedRecorder(Root()), listening = StartedRecorder(Root());
  int calls = 0;
  // The first step destroys the tween's owner, so neither the second step nor the completion may
  // run.
  tweened->Tween().Call([&] { tweened->GetNode().Destroy(); }).Call([&] { ++calls; }).OnComplete([&] {
    ++calls;
  });
  Event<> event;
  listening->Listen(event, [&] { listening->GetNode().Destroy(); });
  // Both handlers belong to the same component, so the second must fall silent during the very
  // raise in which the first destroys it.
  listening->Listen(event, [&] { ++calls; });
  event.Raise();
  Frames(2);
  event.Raise();
  EXPECT_FALSE(tweened || listening);
  EXPECT_EQ(calls, 0);
}

TEST_F(LifetimeTest, LeavingASceneEndsItsWorkAndKeepsWhatSurvives) {
  Engine& engine = Engine::Get();
  engine.DefineScene("Next", [](Node&) {});
  // The frame lets the scene settle before its objects are counted. Next adds nothing of its own,
  // so the final count may exceed the baseline only by the kept node.
  Frames(1);
  const std::size_t baseline = Object::LiveCount();
  Ref<Node> kept = Root().Add("Kept");
  kept->KeepAcrossScenes();
  Recorder& recorder = StartedRecorder(Root());
  recorder.Run(recorder.TickForever());
  // The recorder owns this tween although it moves the kept node, so the movement ends with the
  // recorder and the node stays at its origin.
  recorder.Tween(kept).Delay(0.1f).MoveTo({100, 0}, 0.1f);
  // Here it is the other way round: the owner survives the change of scene, but the target does
  // not, and the call is dropped.
  engine.Services().Tween(recorder.GetNode()).Delay(0.1f).Call([] { trace += "never "; });

  engine.LoadScene("Next");
  Wait(1);
  EXPECT_EQ(engine.SceneName(), "Next");
  EXPECT_EQ(trace, "disable destroy ");
  EXPECT_EQ(kept->Position(), Vec2{});
  EXPECT_EQ(Object::LiveCount(), baseline + 1);
}

TEST_F(LifetimeTest, AnOutdatedRefStaysEmptyWhenItsSlotIsReused) {
  Ref<Node> old = Root().Add("Old");
  old->Destroy();
  Frames(1);
  // The new node may take over the freed slot. A reference that remembered only the slot would now
  // point to the wrong node.
  Root().Add("New");
  EXPECT_FALSE(old);
  EXPECT_THROW(old->Name(), std::logic_error);
}

TEST_F(LifetimeTest, AnEventMayChangeWhileItIsRaised) {
  Event<int> event;
  std::string heard;
  Subscription second;
  event.Subscribe([&](int depth) {
    // The outer raise calls a, which unsubscribes b, adds c and raises again. The nested a throws,
    // which becomes one fault and does not stop the others. So b is never heard, and c is heard
    // once although two raises are under way.
    heard += "a" + std::to_string(depth);
    if (depth > 0) throw std::runtime_error("expected");
    second.Leave();
    event.Subscribe([&](int) { heard += "c"; });
    event.Raise(1);
  });
  second = event.Subscribe([&](int) { heard += "b"; });
  event.Raise(0);
  EXPECT_EQ(heard, "a0a1c");
  EXPECT_EQ(Console::TakeFaults().size(), 1u);
}

TEST_F(LifetimeTest, WhileActiveWorkEndsOrGoesDeafWithTheNode) {
  Recorder& recorder = StartedRecorder(Root());
  Event<> event;
  recorder.ListenWhileActive(event, [] { trace += "heard "; });
  // The sequence ends for good when the node is hidden, so no tick follows after two active
  // frames. The listener is only deaf meanwhile and hears the second raise.
  recorder.RunWhileActive(recorder.TickForever());
  recorder.SetActive(false);
  event.Raise();
  recorder.SetActive(true);
  event.Raise();
  Frames(2);
  EXPECT_EQ(trace, "disable enable heard ");
}

using PlacementTest = EngineTest;

TEST_F(PlacementTest, AnchorsStretchAndWorldUnitsMapToTheCanvas) {
  // The canvas is 1280 by 720, so margins of 100 and 20 leave x from -540 to 620. The centre lies
  // 40 below the top edge at 360, which puts the bar between 280 and 360.
  Node& bar = Root().Add("Bar", {0, -40}, {0, 80}).SetAnchor(Anchor::Top).StretchX(100, 20);
  EXPECT_EQ(bar.CanvasBounds(), (Rect{{-540, 280}, {620, 360}}));

  Node& world = Root().Add("World");
  // The camera maps one world unit to 72 canvas units, so (1, -2) becomes (72, -144).
  const Camera& camera = world.Attach<Camera>();
  Node& card = world.Add("Card", {1, -2}, {1, 2});
  EXPECT_EQ(card.CanvasBounds(), Rect::Around({72, -144}, {72, 144}));
  EXPECT_EQ(camera.CanvasToWorld({72, -144}), (Vec2{1, -2}));
  // A new parent with another unit and anchor must not move the card on the canvas.
  card.SetParent(bar);
  EXPECT_EQ(card.CanvasPosition(), (Vec2{72, -144}));
}

TEST_F(PlacementTest, AGridSkipsHiddenItemsAndFitsItsContent) {
  Node& grid = Root().Add("Grid");
  // Two columns of 100 with a gap of 10 make 210, and two rows of 50 with a gap of 20 make 120.
  // The hidden item takes no cell, so B completes the first row and C is centred alone in the
  // second.
  grid.Attach<Layout>(Layout::Grid(2, {10, 20}, true));
  for (const char* name : {"A", "Hidden", "B", "C"}) grid.Add(name, {}, {100, 50});
  grid.Find("Hidden")->SetActive(false);
  Frames(1);
  EXPECT_EQ(grid.Size(), (Vec2{210, 120}));
  EXPECT_EQ(grid.Find("B")->Position(), (Vec2{55, 35}));
  EXPECT_EQ(grid.Find("C")->Position(), (Vec2{0, -35}));
}

}  // namespace
