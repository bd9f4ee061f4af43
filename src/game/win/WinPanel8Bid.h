// The panel of the eight-bid win. It only shows the amounts.
#pragma once

#include "game/rules/Seats.h"
#include "game/scene/TablePart.h"
#include "game/scoreboard/SeatHeading.h"

class WinPanel8Bid : public TablePart<WinPanel8Bid> {
 public:
  struct View {
    Ref<Node> coinsPanel;
    PerSeat<SeatHeading> headings;
    PerSeat<Ref<Label>> coins;
  };

  explicit WinPanel8Bid(View view) : _view(view) {}

  void SetPlayerCoins();  // Fills and shows the panel, with its blasts and its sound.

 private:
  View _view;
};

void BuildWinPanels(Node& root);  // This one and the overlay of an ordinary win.
