// The order of the deck, who gets which card, and the hands that are dealt again. Position 0 is dealt first.
#pragma once

#include <optional>
#include <string_view>

#include "game/rules/PlayingCard.h"
#include "game/rules/Seats.h"

CardList NewDeck();  // In index order.

// Shuffles the deck as it lies; one that does not hold 52 cards is replaced by a new one first.
void ShuffleTheDeck(CardList& deck);

// A newcomer's first game is dealt from fixed, friendly decks until a re-deal.
bool UsesFirstGameDeck(int gamesCompleted, int gamesStarted, bool redistributeCalled);
CardList FirstGameDeck(int round);

constexpr int ReceiverOf(int deckPosition, int round) {
  return SeatAfter(FirstBidderOf(round), deckPosition);
}
PerSeat<CardList> DealHands(CardSpan deck, int round);  // Each hand in seat order.

// Only the human's hand is ever dealt again.
enum class RedealReason { noSpades, noFaceCards };
std::optional<RedealReason> FindRedealReason(CardSpan humanHand);
std::string_view RedealNotice(RedealReason reason);  // Follows the seat's name.
