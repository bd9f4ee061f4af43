// The back key at the table, and the way out of it.
#pragma once

#include "engine/scene/Component.h"

class WindowsHandlerMorvath : public Component {
 public:
  WindowsHandlerMorvath();

  static void ExitGame();  // An unfinished round is forfeited.

 private:
  void BackButtonPressed();
  void CloseAllActivePanels();
};
