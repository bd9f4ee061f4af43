#include "support/app/FlowTest.h"

namespace {

// The seconds between the tap on Collect and the end of the app; below 0, it ends before the tap.
class WelcomeCoinsTest : public FlowTest, public testing::WithParamInterface<std::tuple<double, bool>> {};

TEST_P(WelcomeCoinsTest, ComeToExactlyFiveThousandWheneverTheAppEnds) {
  const auto [seconds, killed] = GetParam();
  Start();
  Tap("AcceptAndContinueButton");
  WaitFor("CollectButton");
  if (seconds >= 0) {
    Tap("CollectButton");
    Wait(seconds);
  }
  killed ? Kill() : Quit();

  Start();
  WaitForScene("Main_Menu_template");
  Wait(3);
  if (Has("CollectButton")) Tap("CollectButton");
  Wait(3);
  EXPECT_EQ(PrefInt("coin"), 5000);
  EXPECT_FALSE(Prefs().contains("Key_first_time_login_collected"));
  EXPECT_FALSE(Prefs().contains("reward_owed_coin"));
}

INSTANTIATE_TEST_SUITE_P(, WelcomeCoinsTest,
                         testing::Combine(testing::Values(-1, 0, 1.2, 2), testing::Bool()));

}  // namespace
