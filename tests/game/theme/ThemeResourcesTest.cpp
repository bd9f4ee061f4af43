/*
 * Checks that theme colours reach the pictures that use them, that the sprite names held by
 * ResourcesLoad exist, and that a slide switch moves to the side of its flag. Components are
 * attached to bare nodes, and frames or time then pass before the result is read.
 */
#include "engine/draw/Image.h"
#include "game/theme/BackchangeInvokerMainMenu.h"
#include "game/theme/ResourcesLoad.h"
#include "game/theme/SlideToggleButton.h"
#include "support/EngineTest.h"

namespace {

using ThemeResourcesTest = EngineTest;

TEST_F(ThemeResourcesTest, TheBackgroundTakesTheEighthColourIfThereIsOne) {
  constexpr Color kTeal = Color::Hex(0x008080);
  for (int colors : {7, 8}) {
    Root().Add("Colors").Attach<ColorsForTheme>(std::vector(colors, kTeal));
    // Gives the colour list a frame to start before the component that uses it is attached.
    Frames(1);
    Image &background = Root().Add("Background").Attach<Image>(),
          &pattern = Root().Add("Pattern").Attach<Image>();
    Root().Add("Invoker").Attach<BackchangeInvokerMainMenu>(background, pattern);
    Frames(1);
    // With seven colours there is no eighth to take, so both new images keep their white tint.
    // With eight, the pattern gets the same colour, almost transparent.
    EXPECT_EQ(background.Tint(), colors == 8 ? kTeal : kWhite);
    EXPECT_EQ(pattern.Tint(), colors == 8 ? kTeal.WithAlpha(0.0844f) : kWhite);
  }
}

TEST_F(ThemeResourcesTest, TheHolderPublishesItsColoursAndNamesShippedPictures) {
  Root().Add("Resources").Attach<ResourcesLoad>(std::vector{kBlack});
  Frames(1);
  EXPECT_EQ(Constant::ColorListed, std::vector{kBlack});
  using R = ResourcesLoad;
  for (auto sprite :
       {R::PlayImage, R::PauseImage, R::GreenButtonCircle, R::GreyButtonCircle, R::TickMark, R::PlainMark}) {
    EXPECT_TRUE(Image::Exists(sprite)) << sprite;
  }
}

TEST_F(ThemeResourcesTest, ASlideSwitchFollowsItsFlagAndToleratesHavingNoAnimator) {
  Node& knob = Root().Add("Knob");
  auto& slide = knob.Attach<SlideToggleButton>();
  // There is no animator yet, so this call must simply do nothing harmful.
  slide.MoveTheSliderToOn(true);

  // Attached after the switch, which therefore cannot rely on having found it at its own start.
  knob.Attach<Animator>()
      .Define("toggleOn", [](Tweener& tween) { tween.MoveXTo(20, 0.1f); })
      .Define("toggleOff", [](Tweener& tween) { tween.MoveXTo(-20, 0.1f); });
  for (bool on : {true, false}) {
    slide.MoveTheSliderToOn(on);
    // Outlasts the movement of 0.1 seconds.
    Wait(0.2);
    EXPECT_EQ(knob.Position().x, on ? 20 : -20);
  }
}

}  // namespace
