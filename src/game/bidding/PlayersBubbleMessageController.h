// The seats' speech bubbles during the bidding, and the flight of a bid to its seat's badge.
#pragma once

#include <string>

#include "game/scene/TablePart.h"

class PlayersBubbleMessageController : public TablePart<PlayersBubbleMessageController> {
 public:
  void SetMessage(int playerIndex, const std::string& message);

  // Hides the bubble and flies its text to the seat's badge, which shows its tally on arrival.
  void AnimateTheMessageText(int playerIndex);
};

void BuildBidBubbles(Node& root);  // After the seats.
