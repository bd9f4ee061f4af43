/*
 * Compares ways of painting that must agree, on pictures of random noise. The first test keeps one
 * renderer over 400 frames, changes at most one thing in each, and holds its result against a
 * picture composed afresh from black. The second draws the same source upright and turned by a
 * tiny angle. Both measure the largest difference in a colour channel.
 */
#include "platform/graphics/SoftwareRenderer.h"

#include <gtest/gtest.h>

#include <random>

namespace {

constexpr int kWidth = 150, kHeight = 100;

class SoftwareRendererTest : public testing::Test {
 protected:
  float Between(float low, float high) { return std::uniform_real_distribution(low, high)(random); }
  bool Sometimes() { return random() % 3 == 0; }

  Bitmap Noise(int width, int height, bool opaque) {
    Bitmap bitmap(width, height);
    // The row after the last serves as the end, so the rows are filled as one run of pixels.
    std::generate(bitmap.Row(0), bitmap.Row(height), [&] {
      return ToPixel({Between(0, 1), Between(0, 1), Between(0, 1), opaque ? 1 : Between(0, 1)});
    });
    return bitmap;
  }

  // Looks at the three lower bytes of each pixel and leaves out the top one. Both bitmaps must be
  // kWidth by kHeight.
  static int LargestDifference(const Bitmap& a, const Bitmap& b) {
    int largest = 0;
    for (int at = 0; at < kWidth * kHeight; ++at)
      for (int shift : {0, 8, 16})
        largest =
            std::max(largest, std::abs(int(a.Row(0)[at] >> shift & 255) - int(b.Row(0)[at] >> shift & 255)));
    return largest;
  }

  static Bitmap Black() {
    Bitmap bitmap(kWidth, kHeight);
    Compositing::Fill(bitmap, bitmap.Bounds(), kBlack);
    return bitmap;
  }

  // Has the default seed and is made anew for each test, so a failing frame comes up again in the
  // next run.
  std::mt19937 random;
};

TEST_F(SoftwareRendererTest, PaintingOnlyTheChangesGivesTheWholePicture) {
  struct Picture {
    Texture texture{Bitmap()};
    Quad quad;
    Color tint;
    PixelRect clip{0, 0, kWidth, kHeight};
  };
  std::vector<Picture> pictures(6);
  SoftwareRenderer renderer(nullptr);
  for (int frame = 0; frame < 400; ++frame) {
    Picture& changed = pictures[random() % pictures.size()];
    switch (random() % 7) {
      case 0: changed.texture = Texture(Noise(90, 70, Sometimes())); break;
      case 1: changed.quad.center = {Between(-20, 170), Between(-20, 120)}; break;
      // Two times in three the stretch goes back to 1, so that plain pictures are tested as often
      // as stretched or mirrored ones.
      case 2: changed.quad.stretch = Sometimes() ? Vec2{Between(-2, 2), Between(-2, 2)} : Vec2{1, 1}; break;
      case 3: changed.quad.angle = Sometimes() ? Between(-180, 180) : 0; break;
      case 4: changed.tint.a = Sometimes() ? Between(0, 1) : 1; break;
      case 5: changed.clip.left = Between(0, 60); break;
      // Changes the order of drawing, or nothing if the front picture itself was chosen.
      default: std::swap(changed, pictures.front());
    }

    Bitmap whole = Black();
    renderer.Begin(kWidth, kHeight);
    for (auto& [texture, quad, tint, clip] : pictures) {
      renderer.Draw(texture, quad, tint, clip);
      Compositing::Draw(whole, clip, texture.bitmap, texture.opaque, quad, tint);
    }
    // No tolerance here: a single stale pixel fails, and the assertion stops at the first bad
    // frame.
    ASSERT_EQ(LargestDifference(renderer.ReadBack(), whole), 0) << "in frame " << frame;
  }
}

TEST_F(SoftwareRendererTest, AStretchedPictureLooksLikeOneThatIsBarelyTurned) {
  const Bitmap source = Noise(41, 30, false);
  // Shrunk, slightly enlarged, mirrored, and so large that 41 * 5 = 205 pixels overrun the width
  // of 150.
  for (const Vec2 stretch : {Vec2{0.4f, 0.3f}, Vec2{1.1f, 1.1f}, Vec2{-1.5f, 2}, Vec2{5, -5}}) {
    Bitmap upright = Black(), turned = Black();
    Compositing::Draw(upright, upright.Bounds(), source, false, {{70.3f, 50.6f}, stretch}, kWhite);
    // The angle is not zero, yet far too small to move a pixel visibly, so only rounding may
    // differ.
    Compositing::Draw(turned, turned.Bounds(), source, false, {{70.3f, 50.6f}, stretch, 1e-5f}, kWhite);
    EXPECT_LE(LargestDifference(upright, turned), 3);
  }
}

}  // namespace
