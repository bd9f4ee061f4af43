/*
 * Attaches each UI effect to a node, lets simulated time run and compares scale, position,
 * children or callbacks at chosen moments. The fixture adds a fresh node for each test, and
 * pointer events land on its middle. Several tests switch the node off and on again, because
 * enabling restarts an effect and the second run must not inherit anything from the first.
 */
#include <climits>

#include "platform/VirtualDevice.h"
#include "support/EngineTest.h"
#include "ui/effects/OnTouchParticle.h"
#include "ui/effects/ParticleCallback.h"
#include "ui/effects/PressedAnimationScript.h"
#include "ui/effects/PuchukEffectSequence.h"
#include "ui/effects/ScaleUpDown.h"
#include "ui/effects/SlideEffect.h"
#include "ui/theme/Kit.h"

namespace {

constexpr Vec2 kFull{1, 1};

class EffectsTest : public EngineTest {
 protected:
  void Pointer(InputEvent::Kind kind, double thenWait) {
    VirtualDevice::Send({kind, {640, 360}});
    Wait(thenWait);
  }

  Node& node = Root().Add("Subject", {}, {200, 80});
};

TEST_F(EffectsTest, AButtonSquashesAndNeverStaysSqueezed) {
  Button& button = Kit::BareButton(node);
  Frames(1);
  Pointer(InputEvent::PointerDown, 0.6);
  EXPECT_EQ(node.Scale(), (Vec2{.87f, .92f}));
  // The button is disabled while held down, so the release reaches one that no longer takes input
  // and must still bring the scale back.
  button.SetInteractable(false);
  Pointer(InputEvent::PointerUp, 0.4);
  EXPECT_EQ(node.Scale(), kFull);

  Pointer(InputEvent::PointerDown, 0.2);
  EXPECT_EQ(node.Scale(), kFull);
  Pointer(InputEvent::PointerUp, 0.1);

  button.SetInteractable(true);
  Pointer(InputEvent::PointerDown, 0.2);
  node.SetActive(false);
  Wait(0.5);
  EXPECT_EQ(node.Scale(), kFull);
}

TEST_F(EffectsTest, APopInWaitsAndReplaysOnEachEnabling) {
  node.Attach<PuchukEffect>(0.2f);
  for (int round = 0; round < 2; ++round) {
    node.SetActive(false).SetActive(true);
    Wait(0.18);
    // The 0.2 s delay is still running at 0.18 s; the second round also shows that enabling resets
    // the full scale to zero.
    EXPECT_EQ(node.Scale(), Vec2{});
    Wait(0.17);
    EXPECT_NEAR(node.Scale().x, 1.1f, 0.01f);
    Wait(0.2);
    EXPECT_EQ(node.Scale(), kFull);
  }
}

TEST_F(EffectsTest, ARevealShowsItemsInTurnAtTheirFinalPlaces) {
  auto& reveal = node.Attach<PuchukEffectSequence>();
  reveal.LayoutGroup = node.Attach<Layout>(Layout::Column(0));
  reveal.Interval = 0.1f;
  for (int i = 0; i < 5; ++i) reveal.ItemList.push_back(node.Add("Row", {}, {100, 10}));
  const auto shown = [&] { return std::ranges::count_if(node.Children(), &Node::IsActiveSelf); };
  for (int round = 0; round < 2; ++round) {
    node.SetActive(false).SetActive(true);
    EXPECT_EQ(shown(), 0);
    Wait(0.25);
    EXPECT_EQ(shown(), 2);
    // Five rows of 10 make a column of 50 centred on the node, so the middle of the first row lies
    // at 25 - 5 = 20. A column of just the two visible rows would put it at 5.
    EXPECT_EQ(reveal.ItemList[0]->Position().y, 20);
  }
  Wait(1);
  EXPECT_EQ(shown(), 5);
}

TEST_F(EffectsTest, APulseSwingsAboutTheOwnScaleAndRestoresIt) {
  auto& pulse = node.SetScale(2).Attach<ScaleUpDown>();
  // The swing is a fifth of the own scale, 2 ± 0.4, followed by a rest. The sixth sample, at 1.5
  // s, equals the first at 0.25 s, so a cycle takes 1.25 s.
  for (const float scale : {2.4f, 1.6f, 2.f, 2.f, 2.f, 2.4f}) {
    Wait(0.25);
    EXPECT_NEAR(node.Scale().x, scale, 0.01f);
  }
  pulse.AnimateUpDown = true;
  node.SetActive(false).SetActive(true);
  Wait(0.25);
  EXPECT_NEAR(node.Position().y, -1, 0.01f);
  node.SetActive(false);
  Wait(0.1);
  EXPECT_EQ(node.Scale(), kFull * 2);
  EXPECT_EQ(node.Position(), Vec2{});
}

TEST_F(EffectsTest, ASlideAlwaysEndsWhereTheNodeFirstStood) {
  node.SetPosition({10, 20}).Attach<SlideEffect>().SetValues(SlideDirection::FromBottom, 0.2f, 5, 0.75f);
  Wait(0.2);
  // The move to {99, 99} must not become the new home: the slide starts 5 below the first y, at 20
  // - 5 = 15.
  node.SetActive(false).SetPosition({99, 99}).SetActive(true);
  EXPECT_EQ(node.Position(), (Vec2{10, 15}));
  EXPECT_EQ(node.Scale(), kFull * 0.75f);
  Wait(0.3);
  EXPECT_EQ(node.Position(), (Vec2{10, 20}));
  EXPECT_EQ(node.Scale(), kFull);
}

TEST_F(EffectsTest, ATouchLeavesSparksAndPressesTheAnimator) {
  node.Attach<Button>();
  node.Attach<PressedAnimationScript>();
  auto& animator = node.Attach<Animator>().Define("pressed", [](Tweener&) {}).Define("idle", [](Tweener&) {});
  Node& sparks = Root().Add("Sparks").Attach<onTouchParticle>().GetNode();
  TapAt({650, 350});
  ASSERT_EQ(sparks.Children().size(), 1u);
  // Screen y runs down from the top and canvas y up from the centre, so the tap is at {650 - 640,
  // 360 - 350} = {10, 10}.
  EXPECT_NEAR((sparks.Children()[0]->CanvasPosition() - Vec2{10, 10}).Length(), 0, 0.01f);
  EXPECT_EQ(animator.Current(), "pressed");
  Wait(0.3);
  EXPECT_EQ(animator.Current(), "idle");
  Wait(2);
  EXPECT_TRUE(sparks.Children().empty());
}

TEST_F(EffectsTest, ParticlesCreditTheRewardExactlyOnce) {
  // A total of 10 in bursts of 4 pays 4, 4 and then the 2 that are left. A negative total pays
  // negative portions, except for ECurrency::none, which pays positive ones. INT_MIN is included
  // because negating it overflows an int.
  const struct {
    ECurrency currency;
    int total, burst;
    bool credits;
    std::vector<int> portions;
  } cases[] = {{ECurrency::coin, 10, 4, true, {4, 4, 2}},  {ECurrency::gem, -10, 4, true, {-4, -4, -2}},
               {ECurrency::none, -10, 4, true, {4, 4, 2}}, {ECurrency::coin, 0, 4, true, {}},
               {ECurrency::coin, 10, 4, false, {}},        {ECurrency::coin, INT_MIN, -1, true, {INT_MIN}}};
  auto& particles = node.Attach<ParticleCallback>();
  std::vector<int> portions;
  ParticleCallback::CreditPlayer = [&](ECurrency, int amount) { portions.push_back(amount); };
  for (const auto& c : cases) {
    particles.SetParticleCallbackData(c.currency, c.total, c.burst, 3, c.credits);
    for (int i = 0; i < 3; ++i) particles.CallbackForParticle();
    particles.ValidateAllIncrementValue();
    particles.ValidateAllIncrementValue();
    particles.CallbackForParticle();
    EXPECT_EQ(std::exchange(portions, {}), c.portions) << c.total;
  }
  // The callback is static and captures a local by reference, so it is cleared before that local
  // goes.
  ParticleCallback::CreditPlayer = {};
}

}  // namespace
