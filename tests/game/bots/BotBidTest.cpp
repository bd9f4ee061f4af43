/*
 * Checks how bots bid and play, from fixed hands up to thousands of random deals. A prediction
 * plays the four hands out and counts the tricks of each seat; the bid is then worked out from
 * that count and the seat's own cards. The long test goes on to play each deal to its last card,
 * with a separate check of legality, so that the bots' choice is not judged by the code that made
 * it.
 */
#include <gtest/gtest.h>

#include <numeric>

#include "game/bots/BotHandLogic.h"
#include "game/bots/BotLogic.h"
#include "game/bots/HandPredictorMorvath.h"
#include "game/rules/Bids.h"
#include "game/rules/CardQueries.h"
#include "game/rules/CardText.h"
#include "game/rules/Deck.h"
#include "game/rules/Trick.h"
#include "platform/Random.h"

namespace {

// A second opinion on FindLegalMoves: no card in the hand may meet a stricter duty than the one played.
bool IsLegal(PlayingCard card, CardSpan hand, CardSpan trick) {
  // The duty is 3 for a card that follows suit and beats the trick, 2 for one that only follows, 1
  // for one that only beats it, as a trump does, and 0 otherwise. On 5H, a hand of 4H 9H 2S scores
  // 2, 3 and 1, so 9H is the one legal card. Once 2S has trumped the heart, both hearts score 2
  // and either will do.
  const auto duty = [&](PlayingCard c) {
    return trick.empty() ? 0 : 2 * (c.Type() == trick[0].Type()) + IsCurrentCardLarger(WinningCard(trick), c);
  };
  return CheckCardInList(hand, card) &&
         !FirstCard(hand, [&](PlayingCard other) { return duty(other) > duty(card); });
}

}  // namespace

// A prediction of 5 gives 4, and 9 gives 8, which is cut to 7. A prediction of 0 still bids 1, and
// 3 would give 2, but the five top spades lift it to 4.
TEST(BotBid, IsOneUnderThePredictionButCoversSureTricks) {
  for (auto [hand, predicted, bid] : {std::tuple{"KS KH", 0, 1},
                                      {"2S", 5, 4},
                                      {"2S", 9, 7},
                                      {"TS JS QS KS AS", 3, 4},
                                      {"QS AS QH KH AH", 0, 3},
                                      {"KS AS 2H 3H KH AH", 0, 3},
                                      {"KS AS 2H 3H 4H AH 2D AD", 0, 3}}) {
    EXPECT_EQ(HandLogicBot(Cards(hand), predicted), bid) << hand;
  }
  EXPECT_EQ(HintedBid(0), 1);
  // The hint reaches 8, one above the most that a bot bids.
  EXPECT_EQ(HintedBid(10), 8);
}

TEST(BotBid, FirstBidderIsSimulatedWithTheFirstCardOfItsHandAsItLies) {
  // In seat order seat 2 leads its club and is trumped; a bot would have cashed the top spade for two tricks.
  // Laid out as the human's hand is, spades first, the same cards lead the spade and take both.
  for (auto [hand, tricks] : {std::pair{"KC AS", PerSeat<int>{0, 0, 1, 1}}, {"AS KC", {0, 0, 2, 0}}}) {
    // Seat 3 holds the one other spade. It has to trump the king of clubs with 2S, then loses 6D
    // to the ace; if the ace is led first it draws 2S, and the king stands.
    const PerSeat<CardList> hands{Cards("2D 3D"), Cards("4D 5D"), Cards(hand), Cards("6D 2S")};
    EXPECT_EQ(PredictTricks(hands, 2, false), tricks) << hand;
  }
}

TEST(BotBid, FirstGameBidsComeFromTheHandsAsTheDealLeavesThem) {
  // Rounds 2 and 3 depend on the bots' draws; these do not.
  for (auto [round, bids, hint] :
       {std::tuple{1, PerSeat<int>{5, 1, 3, 1}, 6}, {4, {5, 1, 3, 1}, 6}, {5, {4, 1, 1, 3}, 5}}) {
    PerSeat<CardList> hands = DealHands(FirstGameDeck(round), round);
    // The order of a hand steers the simulation, so only the human's is sorted and the bots' stay
    // as dealt.
    SortCardListIndex(hands[kHumanSeat]);
    for (int seed = 1; seed <= 20; ++seed) {
      Random::Seed(seed);
      const PerSeat<int> predicted = PredictTricks(hands, FirstBidderOf(round), seed % 2 == 0);
      for (int seat = 0; seat < kSeatCount; ++seat) {
        EXPECT_EQ(HandLogicBot(hands[seat], predicted[seat]), bids[seat]) << round << " " << seat;
      }
      EXPECT_EQ(HintedBid(predicted[kHumanSeat]), hint) << round;
    }
  }
}

TEST(Bots, PlayTenThousandRandomDealsByTheRules) {
  Random::Seed(2);
  CardList deck;
  for (int deal = 0; deal < 10'000; ++deal) {
    const int round = deal % kRoundCount + 1;
    ShuffleTheDeck(deck);
    PerSeat<CardList> hands = DealHands(deck, round);

    const PerSeat<int> predicted = PredictTricks(hands, FirstBidderOf(round), deal % 2 == 0);
    // Each of the thirteen tricks has one winner, so the predictions of the four seats must add up
    // to 13.
    ASSERT_EQ(std::accumulate(predicted.begin(), predicted.end(), 0), 13) << deal;
    for (int seat = 0; seat < kSeatCount; ++seat) {
      const int bid = HandLogicBot(hands[seat], predicted[seat]);
      ASSERT_TRUE(bid >= 1 && bid <= 7) << deal;
    }

    CardList played;
    for (int leader = FirstBidderOf(round); played.size() < kDeckSize;) {
      for (int place = 0; place < kSeatCount; ++place) {
        CardList& hand = hands[SeatAfter(leader, place)];
        // The trick is the tail of the cards played: empty for the leader, three cards for the
        // last seat. The span points into that list, so it must be done with before push_back,
        // which may move the cards.
        const CardSpan trick = CardSpan(played).last(place);
        const PlayingCard card = ChooseBotCard(hand, trick, played);
        ASSERT_TRUE(IsLegal(card, hand, trick))
            << CardText(card) << " of " << CardText(hand) << " on " << CardText(trick);
        std::erase(hand, card);
        played.push_back(card);
      }
      // The winner leads next. The four cards say only which place won, so the old leader is
      // needed to turn that into a seat.
      leader = WinningSeat(CardSpan(played).last(kSeatCount), leader);
    }
  }
}
