// The seats' speech bubbles during the bidding, and the flight of a bid to its seat's badge.
#pragma once

#include <string>

#include "game/bidding/BubbleMessageView.h"
#include "game/rules/Seats.h"
#include "game/scene/TablePart.h"

class PlayersBubbleMessageController : public TablePart<PlayersBubbleMessageController> {
 public:
  explicit PlayersBubbleMessageController(PerSeat<Ref<BubbleMessageView>> bubbles) : _bubbles(bubbles) {}

  void SetMessage(int playerIndex, const std::string& message, bool delayMessage = false);

  // Hides the bubble and flies its text to the seat's badge, which shows its tally on arrival.
  void AnimateTheMessageText(int playerIndex);
  void MoveToDestination(const Label& text, int playerIndex);  // The same flight, for a copy of any text.

 private:
  PerSeat<Ref<BubbleMessageView>> _bubbles;
};

void BuildBidBubbles(Node& root);  // After the seats.
