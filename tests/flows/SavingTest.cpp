// A player whose progress cannot be stored is told so, once each time, and plays on.
#include "core/scenes/TavrinUtil.h"
#include "core/state/TavrinConstants.h"
#include "support/FullDisk.h"
#include "support/app/AppTest.h"
#include "support/app/MenuTest.h"

namespace {

using SavingTest = AppTest;
constexpr auto kNotice = "Your progress cannot be saved just now: the disk is full.";
constexpr auto kWhatBecomesOfIt =
    "It is kept while Morvath runs and saved once there is room; if you close Morvath before then, it is "
    "lost.";
constexpr auto kSavedAgain = "Your progress is saved again.";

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
  WaitForText(kSavedAgain, 2);  // Stored, with no further change.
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
  const FullDisk full;
  Prefs::SetInt("test_change", 1);
  Wait(2);
  // The question keeps its place, and its words, which came untrue, now say what leaving would lose.
  EXPECT_TRUE(ShowsText("Leave Morvath?"));
  EXPECT_NE(State().Find("Message")->text, asking);
  EXPECT_TRUE(ShowsText("cannot be saved: the disk is full. If you leave now, it is lost."));
  EXPECT_FALSE(ShowsText(kNotice));
  Tap("NegativeButton");
  WaitForText(kNotice, 1);
}

// A returning player whose disk was full before the game started: the commonest way that saving fails.
class FullAtTheStartTest : public MenuTest<AppTest> {
 protected:
  FullAtTheStartTest() {
    beforeLaunch = [this] { full.emplace(); };
  }

  std::optional<FullDisk> full;
};

TEST_F(FullAtTheStartTest, TheNoticeOverTheSplashIsInTheMenuUntilClosedAndTheEndOfTheTroubleIsToldToo) {
  OpenMenu();
  Wait(10);
  EXPECT_TRUE(ShowsText(kNotice));
  EXPECT_TRUE(ShowsText(kWhatBecomesOfIt));
  Tap("NeutralButton");
  Prefs::SetInt("test_change", 1);
  Wait(3);
  EXPECT_FALSE(ShowsText(kNotice));
  EXPECT_FALSE(ShowsText(kSavedAgain));
  full.reset();
  WaitForText(kSavedAgain, 3);
  Quit();
  WithData([] { EXPECT_EQ(Prefs::GetInt("test_change"), 1); });
}

// The close button's question takes the place of an unread notice, which comes back once it is answered.
TEST_F(FullAtTheStartTest, TheNoticeThatTheCloseButtonsQuestionTakesAwayComesBack) {
  OpenMenu();
  WaitForText(kNotice, 10);
  Close();
  Wait(1);
  EXPECT_TRUE(ShowsText("cannot be saved: the disk is full. If you leave now, it is lost."));
  EXPECT_FALSE(ShowsText(kNotice));
  Tap("PositiveButton");  // Stay, while progress is unsaved.
  WaitForText(kNotice, 2);
  Tap("NeutralButton");
  Wait(3);
  EXPECT_FALSE(ShowsText(kNotice));
}

// Scenes load by themselves too, as the splash does, or the game after an ad; only closing it tells the
// player.
TEST_F(FullAtTheStartTest, ANoticeThatASceneChangeTakesAwayComesAgainInTheNextScene) {
  using namespace TavrinConstants::SceneNames;
  Resume({.round = 4});
  WaitForText(kNotice, 3);
  Wait(5);
  EXPECT_TRUE(ShowsText(kNotice));

  TavrinUtil::LoadMainScene(GameActionsEnum::game_exit);
  WaitForScene(MAIN_SCENE);
  Wait(5);
  EXPECT_TRUE(ShowsText(kNotice));
  Tap("NeutralButton");

  TavrinUtil::LoadGameScene(GameActionsEnum::game_start);
  WaitForScene(GAME_SCENE);
  Wait(5);
  EXPECT_FALSE(ShowsText(kNotice));
}

}  // namespace
