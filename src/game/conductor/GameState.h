// The game in progress, as plain values. The table's components show it, and the saved game is made from it.
#pragma once

#include "game/rules/Bids.h"
#include "game/rules/PlayingCard.h"
#include "game/rules/Score.h"

struct SeatState {
  CardList hand;  // A bot's in seat order, the human's as it is laid out.
  int bid = kNoBid;
  int tricks = 0;
  int botProfile = 0;
  PlayingCard lastThrown;
  bool hasThrown = false;
};

struct GameState {
  int round = 1;
  int turn = 0;
  bool biddingClosed = false;
  PerSeat<SeatState> seats;   // Bids and tricks stand until the next deal.
  CardList played;            // This round, the trick included.
  CardList trick;             // On the table.
  std::vector<Score> scores;  // Four for each scored round.

  const SeatState& Human() const { return seats[kHumanSeat]; }
  bool IsRoundScored() const { return std::ssize(scores) == round * kSeatCount; }
  bool IsComplete() const { return std::ssize(scores) == kScoresPerGame; }
};

// The state of the scene's conductor.
GameState& CurrentGame();
