/*
 * Shows message records in dialogue boxes, and checks which actions an answer runs and whether the
 * box closes after it. The fixture's actions append their names to `ran`, so that a repeated
 * action shows up as repeated text. Answer clears `ran`, shows a record, taps a button and returns
 * what was collected. The waits give a box time to open or close between steps.
 */
#include "support/EngineTest.h"
#include "ui/dialogue/DialogueBox.h"
#include "ui/dialogue/MessagePanelsHandler.h"
#include "ui/dialogue/MessagePanelsLoader.h"
#include "ui/panels/ScenePanelsManager.h"

namespace {

class DialogueTest : public EngineTest {
 protected:
  DialogueTest() {
    Root().Attach<ScenePanelsManager>();
    BuildMessagePanels(Root());
  }

  // The action holds a pointer to the fixture, so it must not run after the test has ended.
  ActionDelegate Note(const char* what) {
    return [this, what] { ran += what; };
  }

  ConfirmativePanelMessage Question() {
    ConfirmativePanelMessage question;
    question.message = "Sure?";
    question.positiveAction = Note("yes");
    question.negativeAction = Note("no");
    return question;
  }

  // Returns the actions that ran.
  std::string Answer(const PanelMessage& record, const char* button, int taps = 1) {
    ran.clear();
    ShowMessage(record);
    Wait(0.6);
    // Taken before the first tap, which may close the dialogue; further taps then still land on
    // the same spot.
    const Vec2 spot = PixelOf(*Root().Find(button));
    for (int i = 0; i < taps; ++i) TapAt(spot);
    Wait(0.3);
    return ran;
  }

  bool IsOpen() { return ScenePanelsManager::GetInstance()->IsPanelOpen(); }

  std::string ran;
};

TEST_F(DialogueTest, EachAnswerRunsItsActionOnceAndCloses) {
  InformativePanelMessage notice;
  notice.DontShowNeutralBtn = false;
  notice.neutralAction = Note("ok");
  ConfirmativePanelMessage quiet = Question();
  quiet.autoRunNegativeButtonActionOnCloseButton = false;

  // The close button counts as the negative or neutral answer, unless the record turns that off.
  // Each case taps twice, and the second tap must not run anything more.
  const std::tuple<PanelMessage, const char*, const char*> cases[] = {
      {Question(), "PositiveButton", "yes"}, {Question(), "NegativeButton", "no"},
      {Question(), "CloseButton", "no"},     {quiet, "CloseButton", ""},
      {notice, "NeutralButton", "ok"},       {notice, "CloseButton", "ok"}};
  for (const auto& [record, button, expected] : cases) {
    EXPECT_EQ(Answer(record, button, 2), expected) << button;
    EXPECT_FALSE(IsOpen());
  }
  // One box has served all six records.
  EXPECT_EQ(Root().Find("Dialogues")->Children().size(), 1u);
}

TEST_F(DialogueTest, ARecordThatStaysOpenLeavesTheButtonsWorkingForTheNext) {
  UpdatePanelMessage update;
  update.positiveAction = Note("update");
  update.useOnlyGivenButtonClicks = true;
  update.DontShowNeutralBtn = false;
  // The box stays open, so both taps run the action, which here is the positive one behind the
  // neutral button.
  EXPECT_EQ(Answer(update, "NeutralButton", 2), "updateupdate");
  EXPECT_TRUE(IsOpen());
  EXPECT_FALSE(Has("CloseButton"));

  // Replaces a record that is still open, and whose way of staying open must not carry over to
  // this one.
  EXPECT_EQ(Answer(Question(), "PositiveButton"), "yes");
  EXPECT_FALSE(IsOpen());
}

// The action shows a message while its own dialogue is being answered, and the closing of the old
// one must not take the new one along. The new record has no actions, hence no answer buttons.
TEST_F(DialogueTest, AnAnswerMayShowTheNextMessageInTheSameBox) {
  ConfirmativePanelMessage question = Question();
  question.positiveAction = [] { ShowMessage(PanelMessageDto{.message = "Not enough coins"}); };
  Answer(question, "PositiveButton");
  EXPECT_TRUE(ShowsText("Not enough coins"));
  EXPECT_FALSE(Has("PositiveButton") || Has("NeutralButton"));
}

TEST_F(DialogueTest, AnAdOfferClosesOnlyOnItsOwnSuccess) {
  AdConfirmativePanelMessage offer;
  offer.rewardAdButtonAction = Note("ad");
  offer.closeButtonAction = Note("close");
  EXPECT_EQ(Answer(offer, "RewardVideoButton"), "ad");
  AdService::OnRewardAdsViewedSuccessfully.Raise(false);
  // The failure has ended the offer's wait for its ad, so this success is not its own and must not
  // close it.
  AdService::OnRewardAdsViewedSuccessfully.Raise(true);
  EXPECT_TRUE(IsOpen());

  Tap("RewardVideoButton");
  AdService::OnRewardAdsViewedSuccessfully.Raise(true);
  EXPECT_FALSE(IsOpen());
  EXPECT_EQ(ran, "adad");
  EXPECT_EQ(Answer(offer, "CloseButton"), "close");
}

TEST_F(DialogueTest, TheBackKeyDismissesTheFrontmostDialogueIfItsRecordAllowsIt) {
  ConfirmativePanelMessage stubborn = Question(), pictured = Question();
  stubborn.canCloseWithEscapeButton = false;
  // The picture puts this question in a second box, in front of the stubborn one.
  pictured.image = "logo";
  ShowMessage(stubborn);
  ShowMessage(pictured);
  // The first press dismisses the pictured question and runs its "no". The second meets the
  // stubborn one, which stays open and runs nothing.
  for (int i = 0; i < 2; ++i) {
    Wait(0.6);
    Back();
    EXPECT_EQ(ran, "no");
    EXPECT_TRUE(IsOpen());
  }
}

// With nothing open, the back key raises the request that shows the question, and the same press
// must not dismiss it again. So the presses take turns at opening and closing.
TEST_F(DialogueTest, TheBackKeyDoesNotDismissTheDialogueThatItOpens) {
  PanelsHandlerEvent::OnRequestExitPanelOpen.Subscribe([this] { ShowMessage(Question()); });
  for (const bool open : {true, false, true}) {
    Back();
    Wait(0.6);
    EXPECT_EQ(IsOpen(), open);
  }
}

// Unlike the close button, a forced close skips the negative action, even right after the message
// was shown.
TEST_F(DialogueTest, CloseAllRunsNoAction) {
  ShowMessage(Question());
  PanelsHandlerEvent::OnForceCLoseAllPanels.Raise();
  Wait(1);
  EXPECT_FALSE(IsOpen() || ShowsText("Sure?"));
  EXPECT_EQ(ran, "");
}

TEST_F(DialogueTest, AFeatureCanRestyleItsOwnBox) {
  DialogueBox& box = BuildDialogueBox(Root(), "Own", false);
  box.Show(PanelMessageDto{.title = "Heading", .message = "First", .canCloseWithOverlayPanel = true});
  box.SetMessage("Second", 20);
  box.HideTitlePanel();
  // With the overlay off, a tap outside the box does nothing, although the record allows closing
  // that way.
  box.ShowOverlayPanel(false, 0);
  Wait(0.6);
  TapAt({10, 10});
  Wait(0.3);
  EXPECT_TRUE(ShowsText("Second"));
  EXPECT_FALSE(ShowsText("Heading"));

  box.ShowTitlePanel();
  box.ShowOverlayPanel(true, 128);
  // Hiding the title has not erased its text.
  EXPECT_TRUE(ShowsText("Heading"));
  Tap(box.GetOverlayPanelButton().GetNode());
  EXPECT_FALSE(IsOpen());
}

TEST_F(DialogueTest, ALoaderRebuildsADestroyedViewAndStillFindsTheOthers) {
  const auto kind = [](const char* name) {
    return MessagePanelTemplate{name, [](Node& parent) -> MessagePanelView& {
                                  return parent.Add("View").Attach<MessagePanelView>();
                                }};
  };
  auto& loader = Root().Add("Loader").Attach<MessagePanelsLoader>();
  Node& first = loader.GetRequiredPanel(kind("a")).GetNode();
  const MessagePanelView& second = loader.GetRequiredPanel(kind("b"));
  first.Destroy();
  // The template is made anew but has the same name, and so must lead to the view that `second`
  // already refers to. The destroyed "a" is built again on request.
  loader.ShowMessageWithPanel(Question(), kind("b"));
  EXPECT_EQ(CommonPart(second.PanelMessageData.value()).message, "Sure?");
  EXPECT_FALSE(loader.GetRequiredPanel(kind("a")).IsDestroyed());
}

}  // namespace
