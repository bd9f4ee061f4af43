/*
 * Checks drawing by its pixels: a test builds nodes, Look() runs a frame and loads a screenshot of
 * it, and At() and Ink() measure the result. Other tests hand picture files to the sprite loader
 * and count faults or log lines, or ask Engine::Draw() whether a frame needed drawing at all.
 * Expected positions are pixels from the centre of a 1280 by 720 screen, and one canvas unit is
 * one pixel.
 */
#include "engine/draw/Painter.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <limits>

#include "engine/draw/Box.h"
#include "engine/draw/Label.h"
#include "engine/draw/ParticleEmitter.h"
#include "engine/draw/Sprites.h"
#include "engine/time/Time.h"
#include "platform/Console.h"
#include "platform/Files.h"
#include "platform/graphics/Png.h"
#include "support/EngineTest.h"
#include "support/PngFile.h"

namespace {

// Pixels hold alpha in the top byte, then red, green and blue. kOff is the bare background, so
// Ink() cannot see anything drawn in opaque black.
constexpr Pixel kOff = 0xff000000, kOn = 0xffffffff;

class PainterTest : public EngineTest {
 protected:
  // At() and Ink() read the last shot, so this has to be called again after every change to the
  // scene.
  void Look() {
    Frames(1);
    Shot(dataDir.PathOf("shot.png"));
    _screen = Png::Load(dataDir.PathOf("shot.png"));
  }

  // From the centre of the screen, with y upwards.
  Pixel At(int x, int y) const { return _screen.Row(359 - y)[640 + x]; }

  Rect Ink() const {
    // The rectangle starts inside out, so the first drawn pixel sets both corners; with nothing
    // drawn it stays that way and its size is negative. The upper corner is exclusive, which makes
    // a box 200 wide measure -100 to 100.
    Rect ink{{640, 360}, {-640, -360}};
    for (int y = -360; y < 360; ++y)
      for (int x = -640; x < 640; ++x)
        if (At(x, y) != kOff)
          ink = {{std::min<float>(ink.min.x, x), std::min<float>(ink.min.y, y)},
                 {std::max<float>(ink.max.x, x + 1), std::max<float>(ink.max.y, y + 1)}};
    return ink;
  }

  // Runs one frame and tells whether it left anything to draw. A scene at rest must answer false.
  bool FrameDraws() {
    Frames(1);
    return Engine::Get().Draw();
  }

  Bitmap _screen;
};

TEST_F(PainterTest, BoxHasItsSizeBorderCornersAndShadowInAnyUnit) {
  // At 100 pixels a unit the box is 200 by 100 with corners of 20, a border of 4 and a shadow 10
  // lower. So the ink ends at -60 below, the border begins at x = 96, and (98, 48) lies outside
  // the rounded corner.
  Node& world = Root().Add("World").SetUnit(100);
  world.Add("Box", {}, {2, 1})
      .Attach<Box>(
          BoxStyle{kWhite, 0.2f, Color::Hex(0xff0000), 0.04f, {Color::Hex(0x0000ff), 0, {0, -0.1f}}});
  Look();
  EXPECT_EQ(Ink(), (Rect{{-100, -60}, {100, 50}}));
  EXPECT_EQ(At(95, 0), kOn);
  EXPECT_EQ(At(96, 0), 0xffff0000);
  EXPECT_EQ(At(98, 48), kOff);
  EXPECT_EQ(At(0, -55), 0xff0000ff);
}

TEST_F(PainterTest, FillsRunFromTheLeftOrClockwiseFromTheTop) {
  auto& box = Root().Add("Box", {}, {200, 100}).Attach<Box>(BoxStyle{kWhite, 10});
  // A quarter of 200 is 50 pixels. The filled part is rounded at its own end instead of being cut
  // straight, so its upper right pixel stays blank.
  box.SetFill(0.25f);
  Look();
  EXPECT_EQ(Ink(), (Rect{{-100, -50}, {-50, 50}}));
  EXPECT_EQ(At(-51, 49), kOff);

  box.SetFillMode(Graphic::FillMode::Radial);
  Look();
  EXPECT_EQ(Ink(), (Rect{{0, 0}, {100, 50}}));

  // Three quarters clockwise from the top leave only the upper left quarter empty.
  box.SetFill(0.75f);
  Look();
  EXPECT_EQ(At(-20, -20), kOn);
  EXPECT_EQ(At(-20, 20), kOff);
}

TEST_F(PainterTest, ClipsEveryKindOfDrawing) {
  // The window spans x from -20 to 40 and y from 0 to 40. Everything inside is larger, and the
  // rotated picture must be cut along the window's edges, not along its own.
  Node& inside = Root().Add("Window", {10, 20}, {60, 40}).SetClips(true).Add("Inside", {}, {500, 500});
  inside.Attach<Box>(BoxStyle{kWhite});
  inside.Attach<Image>("patterns/suits", Image::Fit::Tile);
  inside.Attach<Label>("Clipped", TextStyle{.size = 90});
  inside.Add("Turned", {}, {300, 300}).SetRotation(30).Attach<Image>("icons/coin");
  Look();
  EXPECT_EQ(Ink(), (Rect{{-20, 0}, {40, 40}}));
}

TEST_F(PainterTest, PicturesTurnAnticlockwiseFlipAndKeepTheirShape) {
  Node& node = Root().Add("Half", {}, {300, 160});
  // Fitted into 300 by 160, the card is 114 wide, from -57 to 57, and half a fill leaves its left
  // half. A negative scale mirrors the fill together with the picture.
  node.Attach<Image>("Images/cards/0/0").SetFill(0.5f);
  Look();
  EXPECT_EQ(Ink(), (Rect{{-57, -80}, {0, 80}}));
  node.SetScale({-1, 1});
  Look();
  EXPECT_EQ(Ink(), (Rect{{0, -80}, {57, 80}}));
  // The left half turns anticlockwise to the bottom. Clockwise it would end up at the top.
  node.SetScale(1).SetRotation(90);
  Look();
  EXPECT_NE(At(0, -50), kOff);
  EXPECT_EQ(At(0, 50), kOff);
}

TEST_F(PainterTest, SlicedKeepsItsCornersAndCoverFillsItsNode) {
  Root()
      .Add("Sliced", {0, 180}, {900, 300})
      .Attach<Image>("Images/cards/0/1", Image::Fit::Sliced)
      .SetSliceBorder(10);
  Root().Add("Cover", {0, -180}, {900, 300}).Attach<Image>("Images/cards/0/1", Image::Fit::Cover);
  Look();
  // The sliced card keeps its small round corner: the outermost pixel is blank, but ten pixels
  // further in the card is already solid. Cover crops the picture instead, so its node is filled
  // right into the corner.
  EXPECT_EQ(At(449, 329), kOff);
  EXPECT_EQ(At(440, 327), kOn);
  EXPECT_NE(At(449, -31), kOff);
}

TEST_F(PainterTest, WhiteOnWhiteLeavesNoFringe) {
  // Smoothed edges must blend to exactly white. If colours were mixed without weighting them by
  // alpha, the transparent surroundings of a turned or scaled picture would show as a darker rim.
  Root().Add("Paper").Stretch().Attach<Box>(BoxStyle{kWhite});
  Root().Add("Star", {}, {77, 77}).SetRotation(17).Attach<Image>("icons/star");
  Root().Add("Text").SetAlpha(0.5f).Attach<Label>("Fringe");
  Look();
  for (int y = -50; y < 50; ++y)
    for (int x = -50; x < 50; ++x) ASSERT_EQ(At(x, y), kOn);
}

TEST_F(PainterTest, CapitalsAreCentredAndAligned) {
  // These capitals are symmetrical and have no descenders, so the centre of the ink is the centre
  // of the text. Their height is about 0.7 of the font size.
  auto& label = Root().Add("Text", {}, {400, 100}).Attach<Label>("HOH", TextStyle{.size = 40});
  Look();
  EXPECT_LE(Ink().Center().Length(), 1);
  EXPECT_NEAR(Ink().Size().y, 28, 2);
  // The node ends at x = 200 and y = 50. The capitals start some 11 pixels below its top, because
  // a line is taller than its capitals.
  label.SetStyle({.size = 40, .align = Align::Right, .fromTop = true});
  Look();
  EXPECT_NEAR(Ink().max.x, 197, 3);
  EXPECT_NEAR(Ink().max.y, 39, 2);
}

TEST_F(PainterTest, MissingSpriteIsOneFault) {
  // Two pictures ask for the same missing sprite, and the fault must be reported once, not per
  // picture or per frame.
  for (int i = 0; i < 2; ++i) Root().Add("Picture", {}, {50, 50}).Attach<Image>("icons/nothing");
  Look();
  EXPECT_THAT(Console::TakeFaults(), testing::ElementsAre(testing::HasSubstr("icons/nothing")));
  EXPECT_FALSE(Image::Exists("icons/nothing"));
  EXPECT_TRUE(Image::Exists("icons/coin") && Image::Exists("🦊"));
}

TEST_F(PainterTest, AStoredPictureExistsOnlyIfItDecodes) {
  Bitmap picture(4, 4);
  ASSERT_TRUE(Png::Save(picture, dataDir.PathOf("good.png")));
  const auto good = Files::ReadExternal(dataDir.PathOf("good.png")).value();
  Files::WriteNow("bundles/good", good);
  // The first half still has a valid signature and header, so only decoding reveals the damage.
  Files::WriteNow("bundles/cut", good.substr(0, good.size() / 2));
  Files::WriteNow("bundles/signature", "\x89PNG\r\n\x1a\nnothing else");
  Files::WriteNow("bundles/pnm", "P1\n1 1\n0\n");  // A picture, but not a PNG.
  // Its last chunk claims more than the file holds.
  Files::WriteNow("bundles/overrun", good.substr(0, 33) + std::string("\0\0\3\2tRNS\xff\1\0\0", 12));
  EXPECT_TRUE(Image::Exists(std::string(kStoredSprite) + "bundles/good"));
  for (const auto* name :
       {"bundles/cut", "bundles/signature", "bundles/pnm", "bundles/overrun", "bundles/none", "../good.png"})
    EXPECT_FALSE(Image::Exists(std::string(kStoredSprite) + name)) << name;
  // Asking about a damaged picture is not a fault, whereas drawing a missing one is.
  EXPECT_THAT(Console::TakeFaults(), testing::IsEmpty());
}

// Valid files: only their size in the header can tell them apart.
TEST_F(PainterTest, APictureLargerThanTheGameDrawsIsRefusedBeforeItIsDecodedAndOnce) {
  // Bit depth and PNG colour type follow the width and height. The cases bracket two limits: a
  // side of 8000, and an area of 9,216,000 pixels, which 8000 x 1152 and 2400 x 3840 meet exactly
  // and 3841 x 2400 exceeds by one column.
  const struct {
    PngShape shape;
    bool fits;
  } cases[] = {
      {{60000, 60000, 1, 0}, false},  // 438 KB, which the decoder took.
      {{20000, 20000}, false},
      {{1000000, 1}, false},
      {{1, 1000000, 16, 6, true}, false},
      {{8001, 1}, false},
      {{1, 8001}, false},
      {{3841, 2400, 1, 3}, false},
      {{0, 0}, false},
      {{8000, 1152}, true},
      {{2400, 3840, 2, 3, true}, true},
      {{8000, 1, 16, 4}, true},
      {{1, 8000, 1, 0, true}, true},
  };
  for (const auto& [shape, fits] : cases) {
    const std::string name = fmt::format("bundles/{}x{}", shape.width, shape.height);
    const Sprite sprite = std::string(kStoredSprite) + name;
    Files::WriteNow(name, PngFile::Of(shape));
    testing::internal::CaptureStderr();
    // The sprite is asked for three times in all, but a refusal may log only one line, so it has
    // to be remembered.
    EXPECT_EQ(Image::Exists(sprite), fits) << name;
    EXPECT_EQ(Image::Exists(sprite), fits) << name;
    EXPECT_EQ(Sprites::Source(sprite).IsEmpty(), !fits) << name;
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_EQ(fits ? 0 : 1, std::count(log.begin(), log.end(), '\n')) << log;
    EXPECT_EQ(log.find(name + " is refused") != log.npos, !fits) << log;
    Sprites::Trim();
  }
  EXPECT_THAT(Console::TakeFaults(), testing::IsEmpty());
}

// The file is gone after the first drawing, so drawing it again shows whether it was decoded again.
TEST_F(PainterTest, APictureInUseIsDecodedOnceWhateverItsSizeAndTheBudget) {
  Files::WriteNow("bundles/wide", PngFile::Of({8000, 1152, 8, 3}));  // Grey: its palette's first colour.
  Node& wide = Root().Add("Wide", {}, {800, 120});
  wide.Attach<Image>(std::string(kStoredSprite) + "bundles/wide");
  // Pictures enough to fill the budget of decoded ones many times over, drawn at every frame.
  float x = -600;
  for (const char* art :
       {"effects/rays", "logo", "welcome", "badges/trophy", "badges/eight", "patterns/suits",
        "icons/coin_multiple", "icons/diamond", "icons/gem_heap", "icons/heart", "icons/spade"})
    Root().Add(art, {x += 100, -250}, {40, 40}).Attach<Image>(art);
  Look();
  EXPECT_EQ(At(0, 50), At(300, 0));
  EXPECT_NE(At(300, 0), kOff);
  Files::Delete("bundles/wide");
  // The picture fills the node's width, so its edge lies at 400 times the scale: at 0.5 the probes
  // at 190 and 210 fall on either side of 200. Each new scale needs the decoded picture again.
  for (const float scale : {0.5f, 0.8f, 0.6f, 1.1f, 0.5f}) {
    wide.SetScale(scale);
    Frames(3);
    Look();
    EXPECT_NE(At(380 * scale, 0), kOff) << scale;
    EXPECT_EQ(At(420 * scale, 0), kOff) << scale;
  }
}

TEST_F(PainterTest, SharpensOnceAfterAScaleChangeAndThenRests) {
  Node& node = Root().Add("Coin", {}, {80, 80});
  node.Attach<Image>("icons/coin");
  EXPECT_TRUE(FrameDraws());
  EXPECT_FALSE(FrameDraws());
  node.SetScale(1.5f);
  // The first frame shows the new scale at once and the second brings the sharpened picture. After
  // that nothing may be left to draw.
  EXPECT_TRUE(FrameDraws());
  EXPECT_TRUE(FrameDraws());
  EXPECT_FALSE(FrameDraws());
}

TEST_F(PainterTest, ParticlesFlyOnRealTimeAndThenRest) {
  Time::SetScale(0);
  auto& emitter = Root().Add("Sparks").Attach<ParticleEmitter>(ParticleStyle{.sprites = {"effects/spark"}});
  Wait(0.4);
  Look();
  EXPECT_GT(Ink().Size().x, 100);
  Wait(1);
  EXPECT_FALSE(emitter.IsPlaying());
  // This result goes unchecked: a last redraw may still be due once the particles have gone.
  FrameDraws();
  EXPECT_FALSE(FrameDraws());
}

TEST_F(PainterTest, CacheSharesEqualPicturesAndStaysWithinItsBudget) {
  Painter painter;
  int made = 0;
  // The maker runs only when the cache lacks the key, so made counts the misses.
  const auto draw = [&](int key) {
    painter.Draw({RasterKey(key), 500, 500, [&] { return ++made, Bitmap(500, 500); }}, {}, kWhite);
  };
  for (int frame = 1; frame <= 40; ++frame) {
    painter.Begin(false);
    ASSERT_LE(painter.CachedBytes(), painter.CacheBudget());
    draw(0);
    draw(frame);
  }
  // Key 0 is drawn in every frame and must outlast every eviction: one miss for it and 40 for the
  // others.
  EXPECT_EQ(made, 41);
}

// The sanitizers are the judge.
TEST_F(PainterTest, AbsurdValuesAreHarmless) {
  using Limits = std::numeric_limits<float>;
  Painter painter;
  for (float bad : {0.f, -5.f, 1e-30f, 1e9f, 1e30f, Limits::infinity(), Limits::quiet_NaN()}) {
    Node& node = Root().Add("Odd");
    node.Attach<Box>(BoxStyle{kWhite});
    node.Attach<Box>(BoxStyle{{kWhite, kBlack, true}, bad, kWhite, bad});
    node.Attach<Label>("Odd 🦊", TextStyle{.wraps = true});
    node.Attach<Label>("Odd", TextStyle{.size = bad});
    node.Attach<Image>("icons/coin", Image::Fit::Sliced).SetSliceBorder(bad);
    for (auto fit : {Image::Fit::Contain, Image::Fit::Cover, Image::Fit::Tile})
      node.Attach<Image>("icons/coin", fit);
    const Vec2 center{99, 99}, size{50, 50}, one{1, 1};
    // Each placement spoils one field and keeps the rest sensible, so one bad value cannot hide
    // the effect of another.
    const Placement placements[] = {{{bad, bad}, size, one, 1, 10, 1},
                                    {center, {bad, 50}, one, 1, 0, 1},
                                    {center, size, {bad, 1}, 1, 10, 1},
                                    {center, size, one, 1, bad, 1},
                                    {center, size, one, 1, 0, bad}};
    painter.Begin(false);
    // The cast holds because this node carries nothing but graphics.
    for (const Placement& placement : placements)
      for (auto* component : node.Components()) static_cast<Graphic*>(component)->Draw(painter, placement);
    node.Destroy();
  }
  // More than a million letters without a space have to be split to stay within 300 units, give or
  // take a few pixels of ink.
  Root().Add("Huge", {}, {300, 0}).Attach<Label>(std::string(1 << 20, 'W'), TextStyle{.wraps = true});
  Look();
  EXPECT_LE(Ink().Size().x, 304);
}

}  // namespace
