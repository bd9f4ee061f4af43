/*
 * Starts the game three times on the same data, to see that a good fee list outlives a malformed
 * one and the loss of the server.
 */
#include "support/app/FlowTest.h"
#include "support/app/MenuTest.h"

namespace {

using RemoteValuesTest = MenuTest<FlowTest>;

// The first paid table shows its fee.
TEST_F(RemoteValuesTest, AServedValueThatDoesNotParseIsNeitherUsedNorKept) {
  SetPref("coin", 90);
  remote["game_location"] = R"({"entryFeeList": [250, 300, 450, 750, 1500, 3000, 7500, 15000, 18000]})";
  const auto showsServedFees = [this] { return ShowsText("250"); };
  OpenMenu();
  EXPECT_TRUE(showsServedFees());
  Quit();

  remote["game_location"] = R"({"entryFeeList": "x"})";
  OpenMenu();
  EXPECT_TRUE(showsServedFees());
  Quit();

  // With no server, 250 can only come from what the earlier starts stored.
  server.Stop();
  Start();
  WaitForScene(kMenu);
  Wait(1.5);
  EXPECT_TRUE(showsServedFees());
}

}  // namespace
