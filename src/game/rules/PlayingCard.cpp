/*
 * Translates suits to names and card lists to index lists and back, keeping their order.
 */
#include "game/rules/PlayingCard.h"

#include <array>

std::string_view SuitName(Suit suit) {
  // Looked up by the enum's value, so the names must stay in the order of Suit.
  constexpr std::array<std::string_view, 4> kNames{"spade", "heart", "clubs", "diamond"};
  return kNames[static_cast<int>(suit)];
}

int IndexNumberAccordingToType(std::string_view suitName) {
  int number = 0;
  // This order differs from the enum: diamond gives 1 here, heart 3.
  for (Suit suit : {Suit::spade, Suit::diamond, Suit::clubs, Suit::heart}) {
    if (SuitName(suit) == suitName) return number;
    ++number;
  }
  return 100;
}

CardList CardsOfIndexes(std::span<const int> indexes) {
  CardList cards;
  for (int index : indexes) cards.push_back({index});
  return cards;
}

std::vector<int> IndexesOfCards(CardSpan cards) {
  std::vector<int> indexes;
  for (PlayingCard card : cards) indexes.push_back(card.Index);
  return indexes;
}
