/*
 * Stores the times of the free spin and the free rewards so that neither dot shows at first, then
 * lets the clock run and checks the dots on the menu's buttons.
 */
#include "engine/Engine.h"
#include "support/app/AppTest.h"
#include "support/app/TableTest.h"

namespace {

class RewardDotsTest : public TableTest<AppTest> {
 protected:
  // The button and its child must already be in the scene, so this is for use after WaitForScene.
  static bool HasDot(std::string_view button) {
    return Engine::Get().SceneRoot().Find(button)->Find("Dot")->IsActive();
  }
};

TEST_F(RewardDotsTest, TheyShowWhileSomethingCanBeTaken) {
  WithData([] {
    ::Prefs::SetString("spin_wheel_spin_free_date", "2027-03-01 08:00:20");
    ::Prefs::SetString("Key_timer_spin_free_timer_id", "2027-03-01 10:00:20");
    ::Prefs::SetString("Key_timer_free_rewards_reset_timer", "2027-03-01 10:00:20");
    ::Prefs::SetInt("key_free_reward_unlocked", 0);
    ::Prefs::SetInt("key_ad_btns_used", 6);
  });
  Start();
  WaitForScene("Main_Menu_template");
  Wait(1);
  EXPECT_FALSE(HasDot("BtnSpinWheel"));
  EXPECT_FALSE(HasDot("FreeRewardOpenButton"));

  // With the second already waited this makes 21, which takes the clock past the end of the free
  // spin's countdown.
  Wait(20);
  EXPECT_TRUE(HasDot("BtnSpinWheel")) << "The countdown runs although the panel was never opened.";
  Tap("FreeRewardOpenButton");
  EXPECT_TRUE(HasDot("FreeRewardOpenButton"));
}

}  // namespace
