// Offers an update once per run, or insists on one, as the remote values say.
#pragma once

#include "player/bootstrap/TavrinOfflinePluginsHelper.h"
#include "ui/dialogue/PanelMessage.h"

class GameUpdateHelper : public Component {
 public:
  void GiveUpdateActionOrContinueLogin(EUpdateType updateTypeRequired,
                                       ActionDelegate actionToDoAfterUpdateCheck);
  static void UpdateApp();

 private:
  void Start() override;

  UpdateData _updateData;
};
