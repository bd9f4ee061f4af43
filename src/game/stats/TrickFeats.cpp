/*
 * Derives the feats of the newest card from the round's card order alone, so it needs at least one
 * card and whole tricks before the current one.
 */
#include "game/stats/TrickFeats.h"

#include "game/rules/CardQueries.h"
#include "game/rules/Seats.h"
#include "game/rules/Trick.h"

namespace {

bool IsFirstTrumpOfRound(CardSpan played) {
  for (std::size_t i = 0; i < played.size(); ++i) {
    // Rounding i down to a multiple of four finds the trick's lead: card 6 looks at card 4. A led
    // spade does not count.
    if (played[i].IsSpade() && !played[i - i % kSeatCount].IsSpade()) return i + 1 == played.size();
  }
  return false;
}

}  // namespace

std::vector<EPlayerStats> FeatsOfLastCard(CardSpan played, int leader) {
  using enum EPlayerStats;
  // With 6 cards played, place is 5 % 4 = 1, so the trick is the last 2 cards.
  const int place = (std::ssize(played) - 1) % kSeatCount;
  const CardSpan trick = played.last(place + 1);
  std::vector<EPlayerStats> feats;
  if (SeatAfter(leader, place) == kHumanSeat && IsFirstTrumpOfRound(played)) feats.push_back(trump_break);
  if (trick.size() < kSeatCount || WinningSeat(trick, leader) != kHumanSeat) return feats;

  const PlayingCard best = WinningCard(trick);
  feats.push_back(haat_win);
  if (best.IsAce()) feats.push_back(ace_win);
  if (best.IsAce() && best.IsSpade()) feats.push_back(ace_of_spade);
  if (FirstCard(trick, [&](PlayingCard card) { return card != best && card.IsAce(); })) {
    feats.push_back(disgraced_ace);
  }
  if (best.IsSpade() && !trick.front().IsSpade()) {
    feats.push_back(trump_win);
    if (CardTypeCount(trick, Suit::spade) > 1) feats.push_back(trump_overthrow);
  } else if (best.PowerVal() < kJack) {
    feats.push_back(faceless_win);
  }
  return feats;
}
