/*
 * Checks how hands come about: the fixed decks of a first game, the shuffle used otherwise, and
 * the test for dealing again. Decks go through DealHands, and the human's hand is then examined as
 * text or by FindRedealReason.
 */
#include "game/rules/Deck.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>

#include "game/rules/CardQueries.h"
#include "game/rules/CardText.h"
#include "platform/Random.h"

TEST(Deck, FirstGameGivesTheHumanHighSpadesAndNeverRedeals) {
  EXPECT_EQ(CardText(DealHands(FirstGameDeck(1), 1)[kHumanSeat]), "6C KC 4D 6D 8D 3H 7H 8H AH 6S TS KS AS");
  for (int round = 1; round <= kRoundCount; ++round) {
    const CardList deck = FirstGameDeck(round);
    EXPECT_TRUE(std::is_permutation(deck.begin(), deck.end(), NewDeck().begin())) << round;
    const CardList hand = DealHands(deck, round)[kHumanSeat];
    // The hand comes sorted with spades last and the ace highest, so its last card is its best
    // spade.
    EXPECT_EQ(CardText(hand.back()), round == 2 ? "KS" : "AS") << round;
    EXPECT_FALSE(FindRedealReason(hand)) << round;
  }
}

TEST(Deck, FixedOrdersEndWithASecondGameOrARedeal) {
  EXPECT_TRUE(UsesFirstGameDeck(0, 1, false));
  EXPECT_FALSE(UsesFirstGameDeck(0, 2, false));
  EXPECT_FALSE(UsesFirstGameDeck(1, 1, false));
  // The flag alone ends the fixed order, even with both counts at 0.
  EXPECT_FALSE(UsesFirstGameDeck(0, 0, true));
}

TEST(Deck, ShuffleReplacesAShortDeckAndDrawsOncePerCard) {
  Random::Seed(7);
  CardList deck = Cards("AS");
  ShuffleTheDeck(deck);
  // Taken straight after the shuffle to record where it left the generator.
  const int nextDraw = Random::Range(0, INT_MAX);
  // Has to stop the test on failure, since is_permutation would read past the new deck if this one
  // were longer.
  ASSERT_EQ(deck.size(), 52u);
  EXPECT_NE(deck, NewDeck());
  EXPECT_TRUE(std::is_permutation(deck.begin(), deck.end(), NewDeck().begin()));

  Random::Seed(7);
  // Replays the seed with 52 draws; one draw more or less in the shuffle would make the next
  // number differ.
  for (int i = 0; i < 52; ++i) Random::Range(0, 52);
  EXPECT_EQ(Random::Range(0, INT_MAX), nextDraw);
}

TEST(Deck, RedealsAHandWithoutSpadesOrWithoutFaceCards) {
  EXPECT_EQ(FindRedealReason(Cards("AH 2C")), RedealReason::noSpades);
  // With neither a spade nor a face card, the lack of spades is the reason given.
  EXPECT_EQ(FindRedealReason(Cards("TH 2C")), RedealReason::noSpades);
  EXPECT_EQ(FindRedealReason(Cards("TS 2C")), RedealReason::noFaceCards);
  EXPECT_FALSE(FindRedealReason(Cards("2S JC")));
  // An ace counts as a face card here.
  EXPECT_FALSE(FindRedealReason(Cards("2S AC")));
}
