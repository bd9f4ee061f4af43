/*
 * Builds, shuffles and deals the deck, and tells when the human's hand must be dealt again. A deck
 * is a plain card list whose order decides everything: DealHands walks it from the front and gives
 * each card to the next seat, starting at the round's first bidder. A shuffle starts from the
 * order the list already has, so the caller's deck carries over from one shuffle to the next.
 */
#include "game/rules/Deck.h"

#include <utility>

#include "game/rules/CardQueries.h"
#include "platform/Random.h"

namespace {

// One row for each round, written as card indexes in dealing order. In round 1 the first bidder is
// seat 1, so the human in seat 0 gets positions 3, 7, 11 and so on: cards 19, 9, 20. Moving a
// number changes who holds that card.
constexpr int kFirstGameDecks[kRoundCount][kDeckSize] = {
    {34, 50, 28, 19, 8,  7, 33, 9,  25, 18, 17, 20, 45, 10, 48, 31, 40, 16, 14, 12, 41, 37, 3,  15, 23, 35,
     26, 46, 4,  32, 36, 0, 49, 27, 21, 44, 24, 22, 1,  5,  43, 51, 47, 38, 29, 6,  30, 13, 39, 2,  11, 42},
    {40, 4,  12, 51, 8,  47, 9,  48, 10, 43, 7,  42, 1,  29, 23, 38, 14, 33, 19, 36, 24, 3, 18, 35, 25, 20,
     17, 31, 28, 16, 39, 34, 32, 22, 45, 21, 37, 0,  46, 15, 50, 41, 26, 11, 49, 2,  30, 5, 44, 13, 27, 6},
    {2,  49, 5,  12, 39, 45, 1,  11, 14, 47, 10, 7,  16, 0,  9, 19, 6,  4,  3,  20, 50, 13, 43, 26, 30, 22,
     44, 38, 17, 15, 36, 37, 23, 24, 31, 32, 42, 27, 28, 48, 8, 33, 25, 46, 29, 34, 21, 41, 51, 35, 18, 40},
    {13, 40, 3,  39, 15, 41, 9,  8,  20, 44, 10, 17, 24, 34, 27, 26, 35, 33, 32, 23, 38, 28, 31, 1, 45, 25,
     36, 37, 47, 21, 22, 5,  48, 19, 16, 42, 0,  18, 46, 14, 4,  12, 51, 30, 7,  6,  49, 29, 11, 2, 43, 50},
    {10, 28, 46, 50, 17, 18, 20, 32, 43, 16, 48, 15, 24, 11, 5,  40, 19, 41, 33, 0,  42, 47, 35, 6,  30, 49,
     37, 44, 39, 27, 22, 26, 36, 8,  31, 23, 34, 9,  25, 12, 13, 7,  51, 14, 1,  21, 29, 45, 2,  38, 3,  4},
};

}  // namespace

CardList NewDeck() {
  CardList deck;
  for (int index = 0; index < kDeckSize; ++index) deck.push_back({index});
  return deck;
}

void ShuffleTheDeck(CardList& deck) {
  if (deck.size() != kDeckSize) deck = NewDeck();
  // Every swap draws from the whole deck on purpose; Fisher-Yates would deal different hands.
  for (PlayingCard& card : deck) std::swap(card, deck[Random::Range(0, kDeckSize)]);
}

bool UsesFirstGameDeck(int gamesCompleted, int gamesStarted, bool redistributeCalled) {
  // One started game still qualifies, because SaveMorvathGame counts a game as started at its
  // first save, while it is being played.
  return gamesCompleted <= 0 && gamesStarted <= 1 && !redistributeCalled;
}

CardList FirstGameDeck(int round) {
  // Round 3 takes row 2; a round outside 1 to 5 falls back to row 0 instead of reading past the
  // table.
  return CardsOfIndexes(kFirstGameDecks[round >= 1 && round <= kRoundCount ? round - 1 : 0]);
}

PerSeat<CardList> DealHands(CardSpan deck, int round) {
  PerSeat<CardList> hands;
  int position = 0;
  for (PlayingCard card : deck) hands[ReceiverOf(position++, round)].push_back(card);
  for (CardList& hand : hands) SortPlayerCard(hand);
  return hands;
}

std::optional<RedealReason> FindRedealReason(CardSpan humanHand) {
  if (CardTypeCount(humanHand, Suit::spade) == 0) return RedealReason::noSpades;
  // PowerVal makes the ace 14, so a lone ace is enough to keep the hand. Spades are tested first,
  // so a hand lacking both reports noSpades.
  if (!FirstCard(humanHand, [](PlayingCard card) { return card.PowerVal() >= kJack; })) {
    return RedealReason::noFaceCards;
  }
  return std::nullopt;
}

std::string_view RedealNotice(RedealReason reason) {
  return reason == RedealReason::noSpades ? " got no Spades.\nRe-shuffling..."
                                          : " got no JQKA.\nRe-shuffling...";
}
