/*
 * Plays touches and typing through the virtual device and checks which widget reacts. Touches are
 * given in screen pixels with y downwards and (640, 360) at the centre, while nodes are placed
 * from the centre with y upwards. Events sent directly to the device take effect in the next
 * frame, so such tests run frames themselves.
 */
#include "engine/input/Input.h"

#include "engine/scene/Layout.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/TextField.h"
#include "engine/widgets/Toggle.h"
#include "platform/VirtualDevice.h"
#include "support/EngineTest.h"

namespace {

class InputTest : public EngineTest {
 protected:
  // Each click appends the button's name, so a single string shows who was clicked, how often and
  // in which order.
  Button& AddButton(Node& parent, const std::string& name, Vec2 position = {}) {
    Button& button = parent.Add(name, position, {200, 100}).Attach<Button>();
    button.OnClick.Subscribe([this, name] { clicked += name; });
    return button;
  }

  std::string clicked;
};

TEST_F(InputTest, TheFrontmostNodeTakesTheTouch) {
  Button& back = AddButton(Root(), "back");
  Button& front = AddButton(Root(), "front");
  TapAt({640, 360});
  back.GetNode().SetOrder(1);
  TapAt({640, 360});
  // A disabled button still takes the touch, so the one behind it hears nothing.
  back.SetInteractable(false);
  TapAt({640, 360});
  back.SetActive(false);
  // This drag ends outside the button it began on and must not click it.
  Drag({640, 360}, {100, 100});
  front.catchesTouches = false;
  TapAt({640, 360});
  EXPECT_EQ(clicked, "frontback");
}

TEST_F(InputTest, ADragThatStartsOnAButtonScrollsItsViewAndClicksNothing) {
  // The view shows pixels 210 to 510 and the items are 100 high, so the tap at 360 lands in the
  // middle of item 1.
  auto& view = Root().Add("List", {}, {200, 300}).Attach<ScrollView>(ScrollView::Axis::Vertical);
  view.Content().Attach<Layout>(Layout::Column(0, true));
  for (int i = 0; i < 10; ++i) AddButton(view.Content(), std::to_string(i));
  int releases = 0;
  view.Content().Find("1")->Get<Button>()->OnReleased.Subscribe([&] { ++releases; });
  Frames(1);
  TapAt({640, 560});  // On the fourth item, which is clipped away.
  TapAt({640, 360});
  EXPECT_EQ(clicked, "1");

  const float start = view.Content().Position().y;
  Drag({640, 400}, {640, 320});
  EXPECT_EQ(clicked, "1");
  // One release comes from the tap and one from the drag: a button is told of the release even
  // when the view takes over the touch.
  EXPECT_EQ(releases, 2);
  Wait(3);
  // The finger moved 80 pixels, so at least 40 more must come from momentum.
  EXPECT_GT(view.Content().Position().y, start + 120) << "it should glide on";

  Drag({640, 480}, {640, 0});
  Wait(3);
  // Ten items are 1000 high in a view of 300, which leaves 350 to either side of the middle.
  EXPECT_EQ(view.Content().Position().y, 350) << "it should rest at its end";
  // These two calls use up redraws still due, so the last one shows whether the resting view asks
  // for more.
  Engine::Get().Draw();
  Engine::Get().Draw();
  Frames(1);
  EXPECT_FALSE(Engine::Get().Draw());
}

TEST_F(InputTest, APressAndReleaseOfOneFrameAreSeenOneAfterTheOther) {
  // Both events arrive before the same frame. The release is held back for the next one, or a
  // quick tap would be missed.
  VirtualDevice::Send({InputEvent::PointerDown, {10, 10}});
  VirtualDevice::Send({InputEvent::PointerUp, {10, 10}});
  Frames(1);
  EXPECT_TRUE(Input::WasPressed() && !Input::WasReleased());
  Frames(1);
  EXPECT_TRUE(Input::WasReleased() && !Input::IsHeld());
}

TEST_F(InputTest, SliderToggleAndTextFieldFollowThePlayer) {
  Node& track = Root().Add("Slider", {0, 200}, {400, 60});
  auto& slider = track.Attach<Slider>(track.Attach<Label>());
  slider.SetRange(10, 20);
  // The track runs from 440 to 840, so 740 is three quarters along: 10 + 0.75 * 10. Dragging
  // beyond the end clamps the value.
  TapAt({740, 160});
  EXPECT_FLOAT_EQ(slider.Value(), 17.5f);
  Drag({640, 160}, {0, 600});
  EXPECT_EQ(slider.Value(), 10);

  Node& box = Root().Add("Name", {}, {300, 60});
  auto& field = box.Attach<TextField>(box.Attach<Label>(), 3);
  auto& toggle = Root().Add("Toggle", {0, -200}, {80, 80}).Attach<Toggle>();
  std::string entered;
  field.OnEndEdit.Subscribe([&](const std::string& text) { entered = text; });
  Type("unfocused");
  Tap(box);
  // The limit of 3 counts characters, not bytes, and Backspace removes the whole two-byte letter.
  Type("Zoë and more");
  VirtualDevice::Send({InputEvent::Backspace});
  Type("e");
  // One tap elsewhere both ends the edit and switches the toggle.
  Tap(toggle.GetNode());
  EXPECT_EQ(entered, "Zoe");
  EXPECT_TRUE(toggle.IsOn());
}

}  // namespace
