// The table's settings: game speed, play options, the trump picture, a new game and the way home. The back
// key is WindowsHandlerMorvath's, so this panel and the score board set IgnorePanelController.
#pragma once

#include "game/scene/TablePart.h"

class SettingsMorvath : public TablePart<SettingsMorvath> {
 public:
  void ShowSettingMenu(bool show);
  bool SettingPanelISActive() const;
};

void BuildTableSettings(Node& root);
