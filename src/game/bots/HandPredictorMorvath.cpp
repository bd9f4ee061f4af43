/*
 * Plays the deal trick by trick on its own copies of the hands, the winner of each trick leading
 * the next, and counts the wins by seat.
 */
#include "game/bots/HandPredictorMorvath.h"

#include "game/bots/BotLogic.h"
#include "game/rules/LegalMoves.h"
#include "game/rules/Trick.h"

PerSeat<int> PredictTricks(PerSeat<CardList> hands, int firstBidder, bool autoPlay) {
  PerSeat<int> tricks{};
  CardList played;
  played.reserve(kDeckSize);

  for (int leader = firstBidder; !hands[leader].empty();) {
    for (int place = 0; place < kSeatCount; ++place) {
      const int seat = SeatAfter(leader, place);
      // The trick is the tail of the played cards: empty for the leader, three cards for the last
      // seat.
      const CardSpan trick = CardSpan(played).last(place);
      const PlayingCard card = seat == firstBidder ? GetPossibleCards(hands[seat], trick, autoPlay).front()
                                                   : ChooseBotCard(hands[seat], trick, played);
      std::erase(hands[seat], card);
      played.push_back(card);
    }
    leader = WinningSeat(CardSpan(played).last(kSeatCount), leader);
    ++tricks[leader];
  }
  return tricks;
}
