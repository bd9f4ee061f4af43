// A fanfare and fifty party blasts at random places, on real time, each time its node is enabled.
#pragma once

#include "engine/scene/Component.h"

class WinAnimationScript : public Component {
 public:
  explicit WinAnimationScript(Ref<Node> partyBlast) : _partyBlast(partyBlast) {}

 private:
  void OnEnable() override { RunWhileActive(Celebrate()); }
  Sequence Celebrate();

  Ref<Node> _partyBlast;
};
