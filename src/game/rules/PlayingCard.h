// One of the 52 cards as a plain value. Its index is its identity everywhere: four blocks of 13, in the order
// of Suit, each running from the ace to the king.
#pragma once

#include <span>
#include <string_view>
#include <vector>

enum class Suit { spade, heart, clubs, diamond };

inline constexpr int kDeckSize = 52, kSuitSize = 13;
inline constexpr int kAce = 1, kJack = 11, kQueen = 12, kKing = 13;  // As CardNum counts them.

constexpr bool IsRed(Suit suit) { return suit == Suit::heart || suit == Suit::diamond; }

struct PlayingCard {
  int Index = 0;

  static constexpr PlayingCard Of(int cardNum, Suit suit) {
    return {static_cast<int>(suit) * kSuitSize + cardNum - 1};
  }

  constexpr Suit Type() const { return static_cast<Suit>(Index / kSuitSize); }
  constexpr int CardNum() const { return Index % kSuitSize + 1; }
  constexpr int PowerVal() const { return IsAce() ? 14 : CardNum(); }
  constexpr int SerialNum() const { return PowerVal() - 1; }
  constexpr bool IsAce() const { return CardNum() == kAce; }
  constexpr bool IsSpade() const { return Type() == Suit::spade; }
  constexpr std::string_view Color() const { return IsRed(Type()) ? "red" : "black"; }

  bool operator==(const PlayingCard&) const = default;
};

using CardList = std::vector<PlayingCard>;
using CardSpan = std::span<const PlayingCard>;

std::string_view SuitName(Suit suit);
// The suit's place among the trump pictures; 100 for a text that names no suit.
int IndexNumberAccordingToType(std::string_view suitName);

CardList CardsOfIndexes(std::span<const int> indexes);  // Each must lie in 0 to 51.
std::vector<int> IndexesOfCards(CardSpan cards);
