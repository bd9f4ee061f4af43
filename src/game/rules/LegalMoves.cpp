/*
 * Narrows a copy of the hand in two steps, first to the led suit if the hand has it, then to the
 * cards that beat the trick's current winner. If the second step would leave nothing, the first
 * step's cards stand.
 */
#include "game/rules/LegalMoves.h"

#include <utility>

#include "game/rules/CardQueries.h"
#include "game/rules/Seats.h"
#include "game/rules/Trick.h"

using Duty = LegalMoves::Duty;

LegalMoves FindLegalMoves(CardSpan hand, CardSpan trick) {
  CardList cards(hand.begin(), hand.end());
  if (trick.empty()) return {Duty::lead, std::move(cards)};

  const Suit led = trick.front().Type();
  const bool canFollow = CardTypeCount(hand, led) > 0;
  if (canFollow) std::erase_if(cards, [&](PlayingCard card) { return card.Type() != led; });

  // The winner may be a trump on a plain-suit lead; then no card of the led suit wins and the duty
  // is follow.
  const PlayingCard winner = WinningCard(trick);
  const auto wins = [&](PlayingCard card) { return IsCurrentCardLarger(winner, card); };
  if (!FirstCard(cards, wins)) return {canFollow ? Duty::follow : Duty::discard, std::move(cards)};

  std::erase_if(cards, [&](PlayingCard card) { return !wins(card); });
  return {Duty::win, std::move(cards)};
}

CardList GetPossibleCards(CardSpan hand, CardSpan trick, bool autoPlay) {
  LegalMoves legal = FindLegalMoves(hand, trick);
  // With three cards down nobody can overtake, so the cheapest winning card does as well as a
  // higher one.
  const bool playsLast = trick.size() == kSeatCount - 1;
  if (autoPlay && (legal.duty == Duty::follow || (legal.duty == Duty::win && playsLast))) {
    return {LowestCard(legal.cards)};
  }
  return std::move(legal.cards);
}
