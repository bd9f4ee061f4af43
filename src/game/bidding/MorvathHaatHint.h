// The glow that marks the suggested bid. Its node lies beside the bid buttons, behind them.
#pragma once

#include "engine/scene/Component.h"

class MorvathHaatHint : public Component {
 public:
  void ShowHint(const Node& bidButton) { GetNode().SetPosition(bidButton.Position()).SetActive(true); }
  void HideHint() { SetActive(false); }
};
