/*
 * Checks where cards, seats and the camera go for a given view, and which cards set off a burst.
 */
#include "game/cards/TableLayout.h"

#include <gtest/gtest.h>

#include "game/cards/SuitBurst.h"
#include "game/rules/CardText.h"

using namespace TableLayout;

TEST(TableLayout, RowsAreCentredOrSqueezed) {
  // Thirteen slots lie 1.8 apart around 0.1. Ten keep that gap, so the last is at 0.1 + 4.5 * 1.8
  // = 8.2, while a half width of 9 squeezes thirteen to 16 / 12 apart.
  EXPECT_NEAR(DealSlot(0, 13, {12, 6}).x, -10.7, 1e-4);
  EXPECT_NEAR(DealSlot(12, 13, {12, 6}).x, 10.9, 1e-4);
  EXPECT_NEAR(DealSlot(0, 13, {9, 6}).x, -7.9, 1e-4);
  EXPECT_NEAR(DealSlot(12, 13, {9, 6}).x, 8.1, 1e-4);
  EXPECT_NEAR(DealSlot(9, 10, {12, 6}).x, 8.2, 1e-4);
  EXPECT_NEAR(HandSlot(12, 13, {14, 6}).x, 10.2, 1e-4);
  EXPECT_NEAR(HandSlot(12, 13, {9, 6}).x, 7.8, 1e-4);
  EXPECT_EQ(HandSlot(0, 1, {9, 6}).x, 0);
}

TEST(TableLayout, TheCameraAndTheSeatsFollowTheAspect) {
  for (auto [aspect, size] : {std::pair{1.7f, 6.f}, {1.65f, 6.8f}, {1.4f, 7.f}})
    EXPECT_EQ(CameraHalfHeight(aspect), size);
  EXPECT_EQ(SeatPosition(3, {9.25f, 7}), (Vec2{-4.25f, 0.5f}));
  EXPECT_EQ(SeatPosition(2, {9.25f, 7}), (Vec2{0, 3.5f}));
}

// The last card is the one judged. An ace counts even when it loses, a king only when it wins, and
// a spade only on another suit.
TEST(SuitBurst, IsForTrumpingAcesAndWinningKings) {
  for (const char* trick : {"5H 2S", "5H AC", "KH", "5H KH"})
    EXPECT_TRUE(DeservesBurst(Cards(trick))) << trick;
  for (const char* trick : {"2S", "5S 9S", "AH KH", "5H KC", "QH"}) {
    EXPECT_FALSE(DeservesBurst(Cards(trick))) << trick;
  }
}
