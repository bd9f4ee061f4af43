/*
 * Pins down the card rules that the rest of the game builds on: how an index maps to suit and
 * rank, who wins a trick, what the hand queries answer and which cards may be thrown. Most tests
 * run a table of hands written as text through one function and compare the result as text. The
 * rows are chosen for ties, empty input and spades, which act as trumps.
 */
#include <gtest/gtest.h>

#include "game/rules/CardQueries.h"
#include "game/rules/CardText.h"
#include "game/rules/LegalMoves.h"
#include "game/rules/Trick.h"

// Index 26 is 2 * 13 + 0, the first card of the third suit. An ace is number 1 but ranks above the
// king in power, 14 against 13. Suit names are matched by case, so "Spade" gets 100, and their
// numbers differ from the suit order in the index, where heart is 1 and diamond 3.
TEST(PlayingCard, IndexGivesSuitRankAndColour) {
  const PlayingCard ace{26}, king{51};
  EXPECT_EQ(std::tuple(SuitName(ace.Type()), ace.CardNum(), ace.PowerVal(), ace.SerialNum(), ace.Color()),
            std::tuple("clubs", 1, 14, 13, "black"));
  EXPECT_EQ(
      std::tuple(SuitName(king.Type()), king.CardNum(), king.PowerVal(), king.SerialNum(), king.Color()),
      std::tuple("diamond", 13, 13, 12, "red"));
  EXPECT_EQ(IndexNumberAccordingToType("diamond"), 1);
  EXPECT_EQ(IndexNumberAccordingToType("heart"), 3);
  EXPECT_EQ(IndexNumberAccordingToType("Spade"), 100);
}

// Seat 3 leads each trick and seats wrap round, so the second card belongs to seat 0. In "5H KD 2S
// 3S" the fourth card wins, which is seat 2.
TEST(Trick, GoesToTheHighestSpadeElseTheHighestOfTheLedSuit) {
  for (auto [trick, seat] :
       {std::pair{"KC AC", 0}, {"2S AH", 3}, {"5H KD AC 4H", 3}, {"5H KD 2S AH", 1}, {"5H KD 2S 3S", 2}}) {
    EXPECT_EQ(WinningSeat(Cards(trick), 3), seat) << trick;
  }
}

// On equal counts clubs go before hearts, then diamonds, then spades; an empty hand therefore
// gives clubs.
TEST(CardQueries, MostFrequentSuitBreaksTiesInAFixedOrder) {
  for (auto [cards, suit] : {std::pair{"", Suit::clubs},
                             {"2S 2D", Suit::diamond},
                             {"2S 2D 2H", Suit::heart},
                             {"2S 2H 2C", Suit::clubs},
                             {"2S 3S 2D 2H 2C", Suit::spade}}) {
    EXPECT_EQ(MaxnumTaasType(Cards(cards)), suit) << cards;
  }
}

// Higher cards in the same hand count as accounted for, so KH and AH need nothing played. TH after
// AH KH JH is no top card because QH is still out.
TEST(CardQueries, TopCardNeedsEveryHigherCardPlayed) {
  const struct {
    const char *hand, *played, *top;
  } cases[] = {
      {"TH KH", "AH", "KH"},          {"TH KH", "AS", ""}, {"KH AH", "", "AH"}, {"TH", "AH KH JH", ""},
      {"9H TH", "AH KH QH JH", "TH"}, {"AS", "", ""}};
  for (const auto& c : cases) {
    const auto top = HighestTopCardOfType(Cards(c.hand), Cards(c.played), Suit::heart);
    EXPECT_EQ(top ? CardText(*top) : "", c.top) << c.hand << " after " << c.played;
  }
}

// AH is chosen over 2S because spades are considered only when the hand has nothing else.
TEST(CardQueries, LowestCardSparesSpadesAndTakesTheLaterOfEquals) {
  for (auto [cards, lowest] : {std::pair{"5C 5D 9H", "5D"}, {"2S AH 3S", "AH"}, {"AS 4S 9S", "4S"}}) {
    EXPECT_EQ(CardText(LowestCard(Cards(cards))), lowest);
  }
}

TEST(CardQueries, BothHandOrdersPutTheAceLast) {
  CardList hand = Cards("AS 2D KS AH 3C 2S 9H");
  SortCardListIndex(hand);
  EXPECT_EQ(CardText(hand), "2S KS AS 9H AH 3C 2D");
  SortPlayerCard(hand);
  EXPECT_EQ(CardText(hand), "3C 2D 9H AH 2S KS AS");
}

// With the last argument true, the choice shrinks to the lowest legal card once a higher one gains
// nothing: when following suit without being able to win, or when winning as the last to throw. TH
// and KH both beat 9H, so the last player is left with TH, while an earlier player keeps both.
TEST(LegalMoves, OfferTheHumanWhatTheRulesAllow) {
  const struct {
    const char *why, *hand, *trick, *legal, *withAutoPlay;
  } cases[] = {
      {"lead", "2S 3H 4C", "", "2S 3H 4C", "2S 3H 4C"},
      {"must beat", "AS 2H TH KH", "5H 9H", "TH KH", "TH KH"},
      {"must beat, last", "AS 2H TH KH", "5H 9H 2C", "TH KH", "TH"},
      {"cannot beat", "AS 2H TH", "KH", "2H TH", "2H"},
      {"follows a trumped trick", "AS 2H KH", "5H 2S", "2H KH", "2H"},
      {"must trump", "2S 9S 4C", "5H", "2S 9S", "2S 9S"},
      {"must overtrump, last", "2S 9S KS 4C", "5H 5S 6H", "9S KS", "9S"},
      {"cannot overtrump", "2S 4C 9D", "5H 5S 6H", "2S 4C 9D", "2S 4C 9D"},
      {"no spade on a spade lead", "AH 4C", "5S", "AH 4C", "AH 4C"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CardText(GetPossibleCards(Cards(c.hand), Cards(c.trick), false)), c.legal) << c.why;
    EXPECT_EQ(CardText(GetPossibleCards(Cards(c.hand), Cards(c.trick), true)), c.withAutoPlay) << c.why;
  }
}
