/*
 * Checks what Screen::Read() reports of the scene: the nodes a player can see or touch, each with
 * a pixel to tap, its size and its text. Other tests can find and tap nodes by name through it.
 */
#include "engine/draw/Label.h"
#include "engine/widgets/Button.h"
#include "support/EngineTest.h"

namespace {

using ScreenTest = EngineTest;

TEST_F(ScreenTest, ACoveredCardIsTappedOnItsFreeEdge) {
  int taps = 0;
  Root().Add("Under", {0, 0}, {114, 160}).Attach<Button>().OnClick.Subscribe([&] { ++taps; });
  Root().Add("Over", {14, 0}, {114, 160}).Attach<Button>();
  // Over spans x from -43 to 71 and Under from -57 to 57, so the pixel must lie in the 14 units
  // left free.
  TapAt(Screen::Read().Find("Under")->pixel);
  EXPECT_EQ(taps, 1);

  Root().Add("Shield").Stretch().Attach<Touchable>();
  EXPECT_FALSE(CanTap("Under"));
  EXPECT_FALSE(CanTap("Shield"));
  // With no free spot left, the pixel falls back to the node's centre.
  EXPECT_EQ(Screen::Read().Find("Under")->pixel, (Vec2{640, 360}));
}

TEST_F(ScreenTest, ListsOnlyWhatCanBeSeenOrTouched) {
  Node& button = Root().Add("Button", {}, {200, 80});
  button.Attach<Button>().SetInteractable(false);
  button.Add("Hidden").SetActive(false).Attach<Label>("hidden");
  button.Add("Faded").SetAlpha(0).Attach<Label>("faded");
  button.Add("Caption").Attach<Label>("<color=#ff0000>Go</color>");
  Root().Add("Outside", {900, 0}, {50, 50}).Attach<Label>("outside");
  // The list shows y from -50 to 50 around its centre, while the button spans -115 to -65.
  Root().Add("List", {0, 200}, {100, 100}).SetClips(true).Add("Clipped", {0, -90}, {50, 50}).Attach<Button>();

  // A disabled button is still listed, and its text comes from its visible caption, without the
  // tags.
  const std::vector<ScreenNode> expected{{"Button", {640, 360}, {200, 80}, "Go"},
                                         {"Caption", {640, 360}, {}, "Go"}};
  EXPECT_EQ(Screen::Read().nodes, expected) << Screen::Read().Describe();
}

}  // namespace
