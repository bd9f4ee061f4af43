/*
 * Drives panels through taps, the Back key, manager calls and the close-all event, then checks
 * which ones stay visible and whether the manager still counts one as open. The fixture attaches
 * the manager before a test opens its first panel, and counts exit requests through a
 * subscription. Waits outlast the animations, so a check made before the wait sees a panel that is
 * still closing.
 */
#include "engine/time/Time.h"
#include "platform/VirtualDevice.h"
#include "support/EngineTest.h"
#include "ui/panels/PanelCloser.h"
#include "ui/panels/PanelSlideOnTextFieldFocus.h"
#include "ui/panels/ScenePanelsManager.h"
#include "ui/theme/Kit.h"

namespace {

class PanelTest : public EngineTest {
 protected:
  PanelTest() {
    PanelsHandlerEvent::OnRequestExitPanelOpen.Subscribe([this] { ++exitRequests; }, &manager);
  }

  Kit::Panel Open(const char* name, bool closesWithOverlay = false) {
    const Kit::Panel panel = Kit::PopUp(Root(), name, {name, {600, 400}, true, closesWithOverlay});
    panel.root.SetActive(true);
    Wait(0.6);
    return panel;
  }

  ScenePanelsManager& manager = Root().Attach<ScenePanelsManager>();
  int exitRequests = 0;
};

TEST_F(PanelTest, EveryAnimationOpensAndClosesWhileTheGameIsPaused) {
  Time::SetScale(0);
  const Kit::Panel panel = Kit::PopUp(Root(), "Panel", {"Title", {600, 400}});
  const Vec2 home = panel.body.Position();
  for (int kind = 0; kind <= 8; ++kind) {
    SCOPED_TRACE(kind);
    panel.tween.openAnimation = panel.tween.closeAnimation = static_cast<AnimationAction>(kind);
    panel.root.SetActive(true);
    Wait(0.6);
    EXPECT_TRUE(panel.body.Position() == home && panel.body.Alpha() == 1 && panel.body.Scale().x == 1);
    Tap("CloseButton");
    EXPECT_FALSE(manager.IsPanelOpen());
    // The manager stops counting the panel as soon as closing starts, while the root stays active
    // until the animation ends. Kinds 7 and 8 hide it at once.
    EXPECT_EQ(panel.root.IsActive(), kind < 7) << "only a real animation takes time";
    EXPECT_FALSE(CanTap("CloseButton"));
    Wait(0.3);
    EXPECT_FALSE(panel.root.IsActive());
  }
}

TEST_F(PanelTest, TheBackKeyAsksToExitOnlyWhileNoPanelCounts) {
  const Kit::Panel panel = Open("Panel");
  Back();
  EXPECT_EQ(exitRequests, 0);
  EXPECT_TRUE(panel.root.IsActive());

  panel.root.SetActive(false);
  // Set while the panel is hidden, so that it already holds when the activation comes.
  panel.tween.IgnorePanelController = true;
  panel.root.SetActive(true);
  Back();
  EXPECT_EQ(exitRequests, 1);
}

TEST_F(PanelTest, ACloseRequestReachesTheLatestPanelIfItAllowsIt) {
  const Kit::Panel a = Open("A"), b = Open("B"), c = Open("C");
  b.root.SetActive(false);
  a.tween.CanCloseWithEscapeButton = false;
  // B is already hidden, so the first request closes C and the second finds A, which refuses it.
  for (int i = 0; i < 2; ++i) {
    manager.CloseCurrentPanel();
    Wait(0.3);
    EXPECT_TRUE(a.root.IsActive() && !c.root.IsActive());
  }
  a.tween.ForceCloseThisPanel(99);
  EXPECT_FALSE(a.root.IsActive() || manager.IsPanelOpen());
}

TEST_F(PanelTest, CloseAllHidesEveryPanelAtOnceAndDestroysNone) {
  const Kit::Panel a = Open("A"), b = Open("B");
  const Ref<Node> destroyable = b.root;
  b.tween.needToBeDestroyed = true;
  PanelsHandlerEvent::OnForceCLoseAllPanels.Raise();
  EXPECT_FALSE(a.root.IsActive() || b.root.IsActive() || manager.IsPanelOpen());
  // A frame passes first, so that a delayed destruction would show as an empty Ref.
  Frames(1);
  ASSERT_TRUE(destroyable);

  destroyable->SetActive(true);
  destroyable->Attach<PanelCloser>(b.tween);
  Wait(1.3);
  EXPECT_FALSE(destroyable);
}

TEST_F(PanelTest, TheOverlayClosesOnlyPanelsThatAskForItAndTheFrameNever) {
  const Kit::Panel strict = Open("Strict"), loose = Open("Loose", true);
  TapAt({640, 360});
  Wait(0.3);
  EXPECT_TRUE(loose.root.IsActive());
  // The first tap beside the frames closes Loose; with that gone, the second must leave Strict
  // open.
  for (int i = 0; i < 2; ++i) {
    TapAt({20, 20});
    Wait(0.3);
    EXPECT_TRUE(strict.root.IsActive() && !loose.root.IsActive());
  }
}

TEST_F(PanelTest, ThingsKeepClearOfTheKeyboardAndOfANotch) {
  Node& form = Root().Add("Form");
  form.Attach<PanelSlideOnTextFieldFocus>(Root().Add("Raised", {0, 150}));
  for (const bool keyboard : {true, false}) {
    VirtualDevice::SetKeyboardVisible(keyboard);
    SetFocus(!keyboard);
    Wait(0.3);
    EXPECT_EQ(form.Position().y, keyboard ? 150 : 0);
  }

  const Node& safe = Kit::SafeArea(Root());
  // The screen rectangle is measured from the top left, the canvas from its centre with y up: the
  // left edge is 40 - 640 = -600 and the bottom 360 - 700 = -340.
  VirtualDevice::SetSafeArea({{40, 0}, {1280, 700}});
  Frames(1);
  EXPECT_EQ(safe.CanvasBounds(), (Rect{{-600, -340}, {640, 360}}));
}

}  // namespace
