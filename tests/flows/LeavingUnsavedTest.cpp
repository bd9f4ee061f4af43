// A player whose progress cannot be saved is told what leaving would lose, whichever way they leave.
#include <signal.h>

#include <cstring>

#include "support/SmallDisk.h"
#include "support/app/FlowTest.h"
#include "support/app/TableTest.h"

namespace {

constexpr auto kMenu = TavrinConstants::SceneNames::MAIN_SCENE;
constexpr auto kSaved = "Your coins and your progress are saved.";
// The clock of every start is 10:00, and a returning player's start is a change.
constexpr auto kLost =
    "Your progress since 10:00 cannot be saved: the disk is full. If you leave now, it is lost.";

class LeavingUnsavedTest : public TableTest<FlowTest> {
 protected:
  void OpenMenu() {
    Start();
    WaitForScene(kMenu);
    Wait(3);
    for (int panel = 0; panel < 5 && CanTap("CloseButton"); ++panel) {
      Tap("CloseButton");
      Wait(1);
    }
  }
  std::string Question() { return State().Find("Message") ? State().Find("Message")->text : ""; }
  void ExpectEnded() { EXPECT_THROW(Exchange("state"), std::runtime_error) << "the game still runs"; }

  SmallDisk disk{dataDir.Path()};
};

TEST_F(LeavingUnsavedTest, TheMenuAndTheCloseButtonSayWhatLeavingLosesAndAskFirst) {
  OpenMenu();
  Back();
  WaitForText("Leave Morvath?");
  EXPECT_EQ(Question(), kSaved);
  Tap("NegativeButton");  // Stay.
  Wait(1);
  Close();  // With all stored, it ends at once.
  ExpectEnded();
  Quit();

  disk.Fill();
  OpenMenu();
  Back();
  WaitForText("Leave Morvath?");
  EXPECT_EQ(Question(), kLost);
  EXPECT_EQ(Text("PositiveButton"), "Stay");
  Tap("PositiveButton");
  Wait(1);
  EXPECT_FALSE(ShowsText("Leave Morvath?"));

  Close();
  WaitForText("Leave Morvath?");
  EXPECT_EQ(Question(), kLost);
  Wait(5);  // The game goes on under the question.
  EXPECT_EQ(Question(), kLost);
  Close();
  ExpectEnded();
}

TEST_F(LeavingUnsavedTest, ATableThatFillsTheDiskSaysSoAtItsWayOutAndTheMenuAfterIt) {
  Resume({.bids = {3, 1, 1, 1}});
  disk.Fill();
  PlayUntil([](const Screen& screen) { return screen.ShowsText("Progress Not Saved"); });
  Tap("NeutralButton");
  PlayUntil([&](const Screen&) { return SavedGame()->AllthrownCardlist.size() > 4; });
  Back();
  WaitForText("You will lose 300");
  Wait(1);
  const std::string line = Text("UnsavedProgress");
  EXPECT_TRUE(line.starts_with("Your progress since 10:0")) << line;
  EXPECT_TRUE(line.ends_with("cannot be saved: the disk is full. If you leave now, it is lost.")) << line;
  EXPECT_TRUE(CanTap("ExitCancelButton"));

  Close();  // Asks here too, over the table's own question.
  WaitForText("Leave Morvath?");
  EXPECT_EQ(Question(), line);
  Tap("PositiveButton");
  Wait(1);
  Tap("ExitConfirmButton");
  WaitForScene(kMenu);
  Wait(3);
  Back();
  WaitForText("Leave Morvath?");
  EXPECT_EQ(Question(), line);
}

// Room comes back while the question is open: its words come true again, and its buttons stay where they are.
TEST_F(LeavingUnsavedTest, TheQuestionSaysWhatIsSoWhileItIsOpen) {
  disk.Fill();
  OpenMenu();
  Back();
  WaitForText(kLost);
  disk.Free();
  WaitForText(kSaved, 5);
  EXPECT_EQ(Question(), kSaved);
  EXPECT_EQ(Text("PositiveButton"), "Stay");
  Close();  // All is stored now.
  ExpectEnded();
}

// Asked to end by the system, the game ends as it always has, and says on standard error what is lost.
TEST_F(LeavingUnsavedTest, SigtermAndSigintSayWhatIsLost) {
  constexpr auto kLine =
      "error: Morvath has ended without saving the progress since 2027-03-01 10:00: the disk is full.";
  OpenMenu();
  EXPECT_EQ(EndWith(SIGTERM), 0);
  EXPECT_EQ(Log().find("without saving"), std::string::npos) << Log();
  Quit();

  disk.Fill();
  for (const int signal : {SIGTERM, SIGINT}) {
    OpenMenu();
    EXPECT_EQ(EndWith(signal), 0) << signal;
    const std::string log = Log();
    const auto at = log.find(kLine);
    EXPECT_NE(at, std::string::npos) << log;
    EXPECT_EQ(log.find("without saving", at + std::strlen(kLine)), std::string::npos) << "once: " << log;
    Quit();
  }
}

}  // namespace
