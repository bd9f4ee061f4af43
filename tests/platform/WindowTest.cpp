#include <gmock/gmock.h>

#include "platform/Window.h"

namespace {

// A window asked for larger than the screen opens as large as fits, in its shape, and never below the least.
TEST(WindowTest, OpensAsLargeAsFitsOnTheScreenInItsShape) {
  struct Case {
    Vec2 wanted, room, opens;
  };
  const Case cases[] = {
      {{1280, 720}, {1920, 1080}, {1280, 720}},   // As asked.
      {{1280, 720}, {1280, 720}, {1280, 720}},    // Just fits.
      {{1920, 1080}, {1280, 720}, {1280, 720}},   // The same shape.
      {{1920, 1080}, {1280, 1024}, {1280, 720}},  // Wider than the screen.
      {{1600, 1200}, {1280, 720}, {960, 720}},    // Taller.
      {{1281, 720}, {1280, 720}, {1280, 719}},    // Whole pixels, never beyond.
      {{8192, 8192}, {1366, 768}, {768, 768}},
      {{8192, 480}, {1024, 768}, {1024, 270}},  // Never below the least.
      {{1280, 720}, {400, 300}, {480, 270}},
  };
  for (const auto& [wanted, room, opens] : cases)
    EXPECT_EQ(FitWithin(wanted, room), opens)
        << wanted.x << "x" << wanted.y << " on " << room.x << "x" << room.y;
}

}  // namespace
