/*
 * Answers questions about card lists by plain scans and sorts hands by a key computed from each
 * card. Apart from the two sorts, nothing here changes a list or expects it to be in order.
 */
#include "game/rules/CardQueries.h"

#include <algorithm>
#include <utility>

namespace {

template <class Key>
void SortBy(CardList& cards, Key key) {
  std::sort(cards.begin(), cards.end(), [&](PlayingCard a, PlayingCard b) { return key(a) < key(b); });
}

}  // namespace

std::optional<int> GetIndexInList(CardSpan cards, PlayingCard card) {
  const auto found = std::find(cards.begin(), cards.end(), card);
  if (found == cards.end()) return std::nullopt;
  return static_cast<int>(found - cards.begin());
}

bool CheckCardInList(CardSpan cards, PlayingCard card) { return GetIndexInList(cards, card).has_value(); }

int CardTypeCount(CardSpan cards, Suit suit) {
  return std::count_if(cards.begin(), cards.end(), [&](PlayingCard card) { return card.Type() == suit; });
}

Suit MaxnumTaasType(CardSpan cards) {
  Suit most = Suit::clubs;
  for (Suit suit : {Suit::heart, Suit::diamond, Suit::spade}) {
    if (CardTypeCount(cards, suit) > CardTypeCount(cards, most)) most = suit;
  }
  return most;
}

std::optional<PlayingCard> HighestTopCardOfType(CardSpan cards, CardSpan played, Suit suit) {
  for (int cardNum : {kAce, kKing, kQueen, kJack, 10, 9, 8, 7, 6, 5, 4, 3, 2}) {
    const auto card = PlayingCard::Of(cardNum, suit);
    if (CheckCardInList(cards, card)) return card;
    // A higher card neither held nor played can still beat the lower ones, so the search ends.
    // With Q and 9 held and A and K played the answer is Q; with K still out there is none.
    if (!CheckCardInList(played, card)) break;
  }
  return std::nullopt;
}

PlayingCard LowestCard(CardSpan cards) {
  // false orders before true, so even the weakest spade is worth more than a card of another suit.
  const auto worth = [](PlayingCard card) { return std::pair(card.IsSpade(), card.PowerVal()); };
  PlayingCard lowest = cards.front();
  for (PlayingCard card : cards) {
    if (worth(card) <= worth(lowest)) lowest = card;
  }
  return lowest;
}

void SortPlayerCard(CardList& hand) {
  // The key is the suit's name, hence the alphabetical order; SortCardListIndex goes by the Suit
  // value instead.
  SortBy(hand, [](PlayingCard card) { return std::pair(SuitName(card.Type()), card.PowerVal()); });
}

void SortCardListIndex(CardList& hand) {
  SortBy(hand, [](PlayingCard card) { return std::pair(card.Type(), card.SerialNum()); });
}
