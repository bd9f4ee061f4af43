/*
 * Stops the game clock and checks that a timed banner still disappears, while one given no
 * duration stays.
 */
#include "game/touch/QuesselNotification.h"

#include "engine/time/Time.h"
#include "support/EngineTest.h"

using TurnBanner = EngineTest;

TEST_F(TurnBanner, HidesItselfOnRealTimeUnlessANewMessageStays) {
  Node& node = Root().Add("Banner");
  auto& banner = node.Attach<QuesselNotification>(node.Attach<Label>());
  Time::SetScale(0);
  banner.SetNotificationMessage("Brief", 1);
  Wait(1);
  EXPECT_TRUE(ShowsText("Brief"));
  Wait(0.6);
  EXPECT_FALSE(ShowsText("Brief"));

  banner.SetNotificationMessage("Brief", 1);
  // Replaces a message whose hiding is still pending; that earlier timer must not take the new one
  // down.
  banner.SetNotificationMessage("Lasting");
  Wait(3);
  EXPECT_TRUE(ShowsText("Lasting"));
}
