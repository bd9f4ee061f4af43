// Which cards of a hand may be played to a trick: follow suit, and win if that allows it; without the suit,
// trump if that wins; otherwise anything. Answers keep the hand's order and are empty only for an empty hand.
#pragma once

#include "game/rules/PlayingCard.h"

struct LegalMoves {
  enum class Duty {
    lead,     // Any card.
    win,      // Every one of the cards takes the trick so far.
    follow,   // The led suit, with no way to win.
    discard,  // Any card, with no way to win.
  };

  Duty duty;
  CardList cards;
};

LegalMoves FindLegalMoves(CardSpan hand, CardSpan trick);

// The cards offered to the human. Auto-play leaves only the lowest where a higher one would gain nothing.
CardList GetPossibleCards(CardSpan hand, CardSpan trick, bool autoPlay);
