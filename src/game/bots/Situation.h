// What a bot knows when it chooses a card, in the terms that its rules use.
#pragma once

#include <optional>

#include "game/rules/CardQueries.h"

using Choice = std::optional<PlayingCard>;  // Nothing when a rule does not apply.

struct Situation {
  CardSpan hand;        // In seat order.
  CardSpan trick;       // Empty on a lead.
  CardSpan candidates;  // The legal cards, in hand order.
  CardSpan played;      // The whole round, the trick included.

  int Held(Suit suit) const { return CardTypeCount(hand, suit); }
  int Played(Suit suit) const { return CardTypeCount(played, suit); }
  bool Holds(int cardNum, Suit suit) const { return CheckCardInList(hand, PlayingCard::Of(cardNum, suit)); }
  bool MayPlay(int cardNum, Suit suit) const {
    return CheckCardInList(candidates, PlayingCard::Of(cardNum, suit));
  }
  bool IsPlayed(int cardNum, Suit suit) const {
    return CheckCardInList(played, PlayingCard::Of(cardNum, suit));
  }

  Choice TopInHand(Suit suit) const { return HighestTopCardOfType(hand, played, suit); }
  Choice LowestInHand(Suit suit) const {
    return FirstCard(hand, [&](PlayingCard card) { return card.Type() == suit; });
  }

  // A king, queen or jack above which everything has been played.
  bool IsPromoted(PlayingCard card) const {
    return card.CardNum() >= kJack && HighestTopCardOfType({&card, 1}, played, card.Type());
  }
};
