/*
 * Checks how a free reward is scaled by the player's level, rounded and kept within limits that
 * differ for coins and gems.
 */
#include "menu/rewards/free/FreeRewardsHandler.h"

#include <climits>

#include "support/EngineTest.h"

namespace {

using FreeRewardsHandlerTest = EngineTest;

TEST_F(FreeRewardsHandlerTest, ValuesGrowWithTheLevelInRoundStepsWithinTheirBounds) {
  const auto& handler = Root().Attach<FreeRewardsHandler>();
  const struct {
    bool coin;
    int value, level, expected;
  } cases[] = {
      {true, 100, 1, 250},     {true, 20, 23, 460}, {false, 1, 23, 20},  {true, 7, 120, 800},
      {false, 9, 1, 9},        {false, 0, 0, 5},    {false, 50, 9, 100}, {true, INT_MAX, 99, 1'000'000'000},
      {true, INT_MIN, 99, 250}};
  // For example, 20 coins at level 23 give 460, while 50 gems at level 9 would be 450 and stop at
  // 100.
  for (const auto& c : cases)
    EXPECT_EQ(handler.GetRewardForLevel({c.coin, c.value}, c.level).reward_value, c.expected)
        << c.value << " at level " << c.level;
}

}  // namespace
