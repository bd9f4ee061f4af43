// Each time it is enabled, hides its items and pops them in one after another, on real time.
#pragma once

#include <optional>

#include "engine/scene/Layout.h"
#include "ui/effects/PuchukEffect.h"

class PuchukEffectSequence : public Component {
 public:
  std::vector<Ref<Node>> ItemList;
  float Interval = 0.03f, Delay = 0;
  std::optional<PuchukValues> Values;  // When set, they replace each item's own.
  Ref<Layout> LayoutGroup;             // Optional; it stands still during the reveal.

 private:
  void OnEnable() override { RunWhileActive(Reveal()); }
  Sequence Reveal();
};
