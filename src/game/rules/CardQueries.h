// Questions about a list of cards, and the two orders in which a hand is kept.
#pragma once

#include <optional>

#include "game/rules/PlayingCard.h"

template <class Test>
std::optional<PlayingCard> FirstCard(CardSpan cards, Test test) {
  for (PlayingCard card : cards) {
    if (test(card)) return card;
  }
  return std::nullopt;
}

std::optional<int> GetIndexInList(CardSpan cards, PlayingCard card);
bool CheckCardInList(CardSpan cards, PlayingCard card);
int CardTypeCount(CardSpan cards, Suit suit);

// The most frequent suit. Ties go to clubs, then hearts, then diamonds.
Suit MaxnumTaasType(CardSpan cards);

// The card of `cards` above which every card of the suit has been played.
std::optional<PlayingCard> HighestTopCardOfType(CardSpan cards, CardSpan played, Suit suit);

// The card that is cheapest to lose: spades last, and the later one of equal power. `cards` is not empty.
PlayingCard LowestCard(CardSpan cards);

// Both run from the 2 to the ace within a suit.
void SortPlayerCard(CardList& hand);     // Seat order, which the bots rely on: clubs, diamond, heart, spade.
void SortCardListIndex(CardList& hand);  // As the human sees it: spade, heart, clubs, diamond.
