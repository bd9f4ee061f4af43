// Closes a panel, as the player would, some real time after it is shown.
#pragma once

#include "ui/panels/PanelWithTween.h"

class PanelCloser : public Component {
 public:
  explicit PanelCloser(Ref<PanelWithTween> panelToClose) : _panelToClose(panelToClose) {}

  float CloseTimer = 1;

 private:
  void OnEnable() override { RunWhileActive(ClosePanelAfterDelay(CloseTimer)); }

  Sequence ClosePanelAfterDelay(float seconds) {
    co_await RealSeconds(seconds);
    _panelToClose->ClosedWithButtonClick();
  }

  Ref<PanelWithTween> _panelToClose;
};
