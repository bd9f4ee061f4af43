// A player whose progress cannot be stored is told so, once each time, and plays on.
#include "core/state/TavrinConstants.h"
#include "support/FullDisk.h"
#include "support/app/AppTest.h"

namespace {

using SavingTest = AppTest;
constexpr auto kNotice = "Your progress cannot be saved just now: the disk is full.";

TEST_F(SavingTest, APlayerIsToldOnceThatProgressIsNotSavedAndAgainOnlyAfterItWasSaved) {
  Start();
  Tap("AcceptAndContinueButton");
  WaitForScene(TavrinConstants::SceneNames::MAIN_SCENE);
  Tap("CollectButton");  // The welcome coins.
  Wait(3);
  EXPECT_FALSE(ShowsText(kNotice));
  {
    const FullDisk full;
    Prefs::SetInt("test_change", 1);
    WaitForText(kNotice, 1);
    Tap("NeutralButton");
    Wait(1);
    EXPECT_FALSE(ShowsText(kNotice));
    Prefs::SetInt("test_change", 2);
    Wait(3);
    EXPECT_FALSE(ShowsText(kNotice));
  }
  Wait(2);  // Stored, with no further change.
  EXPECT_FALSE(ShowsText(kNotice));
  {
    const FullDisk full;
    Prefs::SetInt("test_change", 3);
    WaitForText(kNotice, 1);
  }
  Tap("NeutralButton");
  Quit();
  WithData([] { EXPECT_EQ(Prefs::GetInt("test_change"), 3); });
}

// A dialogue that is open keeps its place, and the notice follows it.
TEST_F(SavingTest, TheNoticeWaitsForAnOpenDialogue) {
  Start();
  Tap("AcceptAndContinueButton");
  WaitForScene(TavrinConstants::SceneNames::MAIN_SCENE);
  Tap("CollectButton");
  Wait(3);
  Back();  // Asks whether to leave the game.
  Wait(1);
  const std::string asking = State().Find("Message")->text;
  {
    const FullDisk full;
    Prefs::SetInt("test_change", 1);
    Wait(2);
  }
  // The question keeps its place, and its words, which came untrue, now say what leaving would lose.
  EXPECT_TRUE(ShowsText("Leave Morvath?"));
  EXPECT_NE(State().Find("Message")->text, asking);
  EXPECT_TRUE(ShowsText("cannot be saved: the disk is full. If you leave now, it is lost."));
  EXPECT_FALSE(ShowsText(kNotice));
  Tap("NegativeButton");
  WaitForText(kNotice, 1);
}

}  // namespace
