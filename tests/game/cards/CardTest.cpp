/*
 * Flies one card across the table at double game speed and looks at it before and after it should
 * land.
 */
#include "game/cards/Card.h"

#include "engine/time/Time.h"
#include "support/EngineTest.h"

using CardMoves = EngineTest;

TEST_F(CardMoves, MoveCardTakesEightTenthsOfASecondOfGameTime) {
  Time::SetScale(2);
  Node& node = Root().Add("Card").SetPosition({0, -4});
  node.Attach<Card>(PlayingCard{0}).MoveCard({3, -4.6f}, 0.95f);
  // At scale 2 the waits end at 0.5 and 0.82 seconds of game time, on either side of 0.8.
  Wait(0.25);
  EXPECT_GT((node.Position() - Vec2{3, -4.6f}).Length(), 0.05f);
  Wait(0.16);
  EXPECT_EQ(node.Position(), (Vec2{3, -4.6f}));
  EXPECT_EQ(node.Scale(), (Vec2{0.95f, 0.95f}));
}
