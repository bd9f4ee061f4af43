// A settings row: an icon, a title and an on/off switch. A tap anywhere on it flips the toggle.
#pragma once

#include "engine/draw/Image.h"
#include "engine/widgets/Toggle.h"

class ClickSoundScript;

struct SwitchRow {
  static constexpr Vec2 kSize{440, 72};  // Any width from 340 suits it.

  Toggle& toggle;  // Off at first.
  Image& icon;
  ClickSoundScript& click;
};

// Dresses the node that it is given.
SwitchRow BuildSwitchRow(Node& node, std::string title, const Sprite& icon = {});
