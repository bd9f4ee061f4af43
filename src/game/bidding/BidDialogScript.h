// The human's bid dialog, with its hint and its re-deal. It leaves the hand and the top bar in view and in
// reach.
#pragma once

#include "game/scene/TablePart.h"

class BidDialogScript : public TablePart<BidDialogScript> {
 public:
  // Opens the dialog. On OK it closes and flies the number to the human's badge. The caller stores and counts
  // the bid. After a re-deal there is no answer.
  Future<int> AskForBid(int predictedTricks);
};

void BuildBidDialog(Node& root);
