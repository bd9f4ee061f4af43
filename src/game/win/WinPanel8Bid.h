// The panel of the eight-bid win. It only shows the amounts.
#pragma once

#include "game/scene/TablePart.h"

class WinPanel8Bid : public TablePart<WinPanel8Bid> {
 public:
  void SetPlayerCoins();  // Fills and shows the panel, with its blasts and its sound.
};

void BuildWinPanels(Node& root);  // This one and the overlay of an ordinary win.
