// Saved games for tests, made by letting bots play on plain values.
#pragma once

#include "game/rules/PlayingCard.h"
#include "game/rules/SaveStateMorvath.h"
#include "game/rules/Seats.h"

// Each seat holds one whole suit, the human the spades, and so the human takes every trick.
PerSeat<CardList> OneSuitEach();

struct GameSketch {
  PerSeat<CardList> hands = OneSuitEach();
  int round = 1;  // In each round before it, the seats scored 4, 3, 2 and 1.
  int stake = 300;
  PerSeat<int> bids{};  // 0: not yet made.
  int cardsPlayed = 0;
  bool scored = false;
};

SaveStateMorvath MakeSavedGame(const GameSketch& sketch);
