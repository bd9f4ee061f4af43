/*
 * Drives the two speech widgets on a bare engine: a bubble whose text may come late, and a
 * dialogue box that can be turned and edited while it runs. Both tests step frames or wait,
 * because the effects show over time.
 */
#include "game/bidding/BubbleMessageView.h"
#include "game/bidding/CustomizableDialogueBox.h"
#include "support/EngineTest.h"

namespace {

using SpeechTest = EngineTest;

TEST_F(SpeechTest, ABubbleIsPunchedOnlyWhenItAppearsAndMayDelayItsText) {
  Node& node = Root().Add("Bubble").SetActive(false);
  Label& text = node.Add("Text").Attach<Label>();
  auto& bubble = node.Attach<BubbleMessageView>(text);

  bubble.SetMessage("Thinking...", false);
  Frames(2);
  EXPECT_NE(node.Scale().x, 1);
  Wait(0.3);

  // The bubble is already showing, so it keeps its scale of 1, and the old text stays until the
  // delay has run out.
  bubble.SetMessage("4", true);
  Frames(2);
  EXPECT_EQ(node.Scale().x, 1);
  EXPECT_EQ(text.Text(), "Thinking...");
  Wait(0.55);
  EXPECT_EQ(text.Text(), "4");
}

TEST_F(SpeechTest, AMirroredBoxKeepsItsTextReadableAndEditedValuesWaitForTheFlag) {
  Node& node = Root().Add("Box", {}, {200, 80});
  auto& box = node.Attach<CustomizableDialogueBox>();
  box.SetRotationOfArrow({0, 180, 0});
  EXPECT_EQ(node.Find("Arrow")->Scale(), (Vec2{-2, 2}));
  box.SetRotationOfArrow({});
  EXPECT_EQ(node.Find("Arrow")->Scale(), (Vec2{2, 2}));

  box.SetDialogueBoxRotation({0, 180, 0});
  // Half a turn about y mirrors x, so 10 becomes -10. The text is mirrored once more within the
  // box, which brings it back to 10.
  EXPECT_EQ(node.ToCanvas().Apply({10, 10}), (Vec2{-10, 10}));
  EXPECT_EQ(node.Find("DialogueMessageText")->ToCanvas().Apply({10, 10}), (Vec2{10, 10}));

  box.values.position = {50, 60};
  Frames(2);
  EXPECT_EQ(node.Position(), Vec2{});
  // The flag is used up by the frame that applies the values, so a later edit needs it set again.
  box.ChangeValues = true;
  Frames(1);
  EXPECT_EQ(node.Position(), (Vec2{50, 60}));
  EXPECT_FALSE(box.ChangeValues);
}

}  // namespace
