// What a player can read and touch on the running engine's screen. Pixels count from the top left.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/Geometry.h"

class Node;

struct ScreenNode {
  std::string name;
  Vec2 pixel;  // A point at which a touch reaches it if it is tappable, and otherwise its centre.
  Vec2 size;
  std::string text;
  bool tappable = false;

  bool operator==(const ScreenNode&) const = default;
};

struct Screen {
  static Screen Read();

  // A whole pixel at which a touch lands on the node or on something inside it.
  static std::optional<Vec2> TouchPoint(const Node& node);
  // The active nodes of that name, in or out of view, from back to front.
  static std::vector<const Node*> ActiveNamed(std::string_view name);

  // Of several with that name, the frontmost that is tappable, or else the frontmost.
  const ScreenNode* Find(std::string_view name) const;
  const ScreenNode* Control(std::string_view name) const;  // The same, but only a tappable one.
  bool ShowsText(std::string_view part) const;
  std::string Describe() const;  // For failure messages.

  bool operator==(const Screen&) const = default;

  std::string scene;
  std::vector<ScreenNode> nodes;  // From back to front.
};
