// Places the active children of its node in a row, a column or a grid, centred on the node.
#pragma once

#include "engine/scene/Component.h"

class Layout : public Component {
 public:
  struct Rule {
    int columns = 0;  // 0: everything in one row.
    Vec2 spacing;
    bool fitsContent = false;  // The node takes the size of what it holds, as a scroll view's content must.
    float padding = 0;         // Around fitted content.
  };
  static Rule Row(float spacing, bool fitsContent = false) { return {0, {spacing, 0}, fitsContent}; }
  static Rule Column(float spacing, bool fitsContent = false) { return {1, {0, spacing}, fitsContent}; }
  static Rule Grid(int columns, Vec2 spacing, bool fitsContent = false) {
    return {columns, spacing, fitsContent};
  }

  explicit Layout(Rule rule) : _rule(rule) {}

  void SetEnabled(bool enabled);  // While off, the children stay where they are.
  void SetFitsContent(bool fits);
  void Arrange() override;  // Runs by itself before drawing; call it to have the positions sooner.

 private:
  Rule _rule;
  bool _enabled = true;
};
