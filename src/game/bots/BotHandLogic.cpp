/*
 * Counts unbroken runs from the ace down as sure tricks, and bids that or one under the
 * prediction, whichever is more, within the bots' limits.
 */
#include "game/bots/BotHandLogic.h"

#include <algorithm>

#include "game/rules/Bids.h"
#include "game/rules/CardQueries.h"

namespace {

int RunFromAce(CardSpan hand, Suit suit) {
  int run = 0;
  for (int cardNum : {kAce, kKing, kQueen, kJack}) {
    if (!CheckCardInList(hand, PlayingCard::Of(cardNum, suit))) break;
    ++run;
  }
  return run;
}

int SureTricks(CardSpan hand) {
  int sure = RunFromAce(hand, Suit::spade);
  for (Suit suit : {Suit::diamond, Suit::clubs, Suit::heart}) {
    // Ace, king and queen count 2 in a suit of three cards, but 1 in a suit of four.
    const int run = std::min(RunFromAce(hand, suit), 2);
    // A long suit is trumped a trick sooner.
    sure += CardTypeCount(hand, suit) >= 4 ? std::max(run - 1, 0) : run;
  }
  return sure;
}

}  // namespace

int HandLogicBot(CardSpan hand, int predictedTricks) {
  return std::clamp(std::max(predictedTricks - 1, SureTricks(hand)), kMinBid, kMaxBotBid);
}
