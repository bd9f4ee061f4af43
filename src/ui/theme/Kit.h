// The parts that screens are built from. Each dresses the node that it is given:
//
//   Button& start = Kit::TextButton(panel.Add("BtnStart", {0, -180}, {260, 72}), "Start");
#pragma once

#include <string>

#include "engine/draw/Image.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/TextField.h"
#include "ui/panels/PanelWithTween.h"
#include "ui/theme/Theme.h"

namespace Kit {

enum class Tone { Gold, Green, Blue, Red };  // Gold is for the one call to action of a screen.

// The night sky with its faint suits, over the whole of `parent`.
void Background(Node& parent);

// A child that covers `parent` and keeps inside the device's safe area, for things anchored to the edges.
Node& SafeArea(Node& parent);

// A button with the click sound, the tick and the squash, and no look of its own.
Button& BareButton(Node& node);

// These fade while they are not interactable. Their children are "Text" and "Icon".
Button& TextButton(Node& node, std::string text, Tone tone = Tone::Gold, const Sprite& icon = {});
Button& IconButton(Node& node, const Sprite& icon, Tone tone = Tone::Blue);
Button& CloseButton(Node& parent);  // On the top right corner of `parent`.

Label& LabelOf(const Component& button);

// An amount on a dark pill, with its picture on the left end.
Label& AmountPill(Node& node, const Sprite& icon, std::string text = {});

// A picture on a pale disc with a ring.
Image& Portrait(Node& node, const Sprite& picture, Color ring = kWhite, Color disc = Color::Hex(0xc2defc));

// The red mark on the top right corner of `parent` that says something waits there.
Node& Dot(Node& parent);

Box& ProgressBar(Node& node, Gradient fill = Theme::kGreen);  // Set the result's Fill.
Slider& ValueSlider(Node& node);
TextField& InputField(Node& node, std::size_t maxCharacters);

// A list that scrolls vertically; add the items to its Content.
ScrollView& ScrollList(Node& node, int columns, Vec2 spacing);

struct PanelLook {
  std::string title;  // Empty: no ribbon.
  Vec2 size;
  bool closeButton = true;
  bool closesWithOverlay = false;
};

struct Panel {
  Node& root;  // Activate it to open the panel, and attach the feature's component to it.
  Node& body;  // The frame. Keep its top 60 units free for the ribbon.
  Label& title;
  PanelWithTween& tween;
};

// A framed pop-up over a dimmed screen, hidden at first. `parent` must cover the screen.
Panel PopUp(Node& parent, std::string name, const PanelLook& look);

// The same without frame or ribbon, for celebrations that take the whole screen.
PanelWithTween& Sheet(Node& parent, std::string name);

}  // namespace Kit
