/*
 * Pins down which card a bot plays in small, hand-made positions. Each case gives a hand, the
 * trick so far and the cards gone before it, and the share of tries in which each card should be
 * chosen. Where a bot draws lots, two cards share the tries; elsewhere one card must come up each
 * time. The tests are grouped by the size of the hand, since the same cards are played differently
 * as the hand shrinks.
 */
#include <gtest/gtest.h>

#include <map>

#include "game/bots/BotLogic.h"
#include "game/rules/CardText.h"
#include "platform/Random.h"

namespace {

struct Case {
  const char *why, *hand, *trick, *earlier;
  std::map<std::string, double> shares;  // How often each card is chosen.
};

void Check(std::initializer_list<Case> cases) {
  constexpr int kTries = 2000;
  // Seeding here makes a test's draws the same whichever tests ran before it.
  Random::Seed(1);
  for (const Case& c : cases) {
    const CardList hand = Cards(c.hand), trick = Cards(c.trick);
    CardList played = Cards(c.earlier);
    // The bot expects the cards played to include the trick on the table, so a case lists only the
    // earlier ones and the trick is added last.
    played.insert(played.end(), trick.begin(), trick.end());
    std::map<std::string, int> counts;
    for (int i = 0; i < kTries; ++i) ++counts[CardText(ChooseBotCard(hand, trick, played))];
    // A card without a share fails even if it is chosen once in 2000 tries, which the tolerance
    // below would let through.
    for (const auto& [card, count] : counts) {
      EXPECT_TRUE(c.shares.contains(card)) << c.why << ": chose " << card;
    }
    // For a share of one half, 920 to 1080 of the 2000 tries pass, more than three standard
    // deviations either way. A card that was not chosen counts as 0.
    for (const auto& [card, share] : c.shares) EXPECT_NEAR(1.0 * counts[card] / kTries, share, 0.04) << c.why;
  }
}

constexpr char kEightHearts[] = "2H 3H 4H 5H 6H 7H 8H 9H";

}  // namespace

// In the second case 2S cannot beat 5S, so the hand is free and a small diamond goes rather than
// the trump. In the third the bot plays last and 4H would not win, so TH is the cheapest card that
// does.
TEST(BotCard, ThrowsItsCheapestWhenNothingIsToBeGained) {
  Check({
      {"cannot beat", "2C 4H 9H AS", "KH", "", {{"4H", 1}}},
      {"cannot overtrump", "5C 5D KD 2S", "9H 5S", "", {{"5D", 1}}},
      {"wins last", "2C 3C 4C 4H TH KH AH", "5H 6H 7H", "", {{"TH", 1}}},
  });
}

// These hands hold seven cards. A heart that beats the trick must be played if there is one, so in
// the long suit the choice is among 8H, 9H and AH. A king or queen counts as promoted once the
// higher hearts are gone.
TEST(BotCard, FollowsWithALongHand) {
  Check({
      {"ace second", "2C 3C 4C 5C 9H QH AH", "5H", "", {{"AH", 1}}},
      {"ace third", "2C 3C 4C 5C 6C 9H AH", "5H 2H", "", {{"AH", 1. / 3}, {"9H", 2. / 3}}},
      {"promoted king", "2C 3C 4C 5C 6C 9H KH", "5H", "AH", {{"KH", .5}, {"9H", .5}}},
      {"bare ace and queen", "2C 3C 4C 5C 6C QH AH", "5H 2H", "", {{"AH", 1. / 3}, {"QH", 2. / 3}}},
      {"ace, queen and more", "2C 3C 4C 5C 9H QH AH", "5H 2H", "", {{"AH", 2. / 3}, {"QH", 1. / 3}}},
      {"long suit", "2C 3C 3H 4H 8H 9H AH", "5H 2H", "", {{"AH", 1}}},
      {"opened suit", "2C 3C 4C 5C 6C 9H KH", "5H", "AH 2H 3H 4H", {{"KH", 1}}},
      {"king under the ace", "2C 3C 4C 5C 7H 9H KH", "5H", "", {{"9H", 1}}},
      {"promoted queen", "2C 3C 4C 5C 6C 9H QH", "5H", "AH KH", {{"QH", 1}}},
      {"no rule", "2C 3C 4C 5C 7H 9H QH", "5H", "", {{"7H", 1}}},
  });
}

// With no trick on the table each card is legal, so the cases show which rule wins when several
// could apply.
TEST(BotCard, LeadsWithALongHand) {
  Check({
      {"ace and king of spades", "2C KC 2D 3D 4D KS AS", "", "", {{"AS", 1}}},
      {"promoted spade queen", "2C KC 2D 3D 4D 2S QS", "", "AS KS", {{"QS", 1}}},
      {"but not the jack", "2C 3C 4C 5C 2S 3S JS", "", "AS KS QS", {{"2C", 1}}},
      {"under a king", "2C 3C 4C 4D 9D KD 9S", "", "", {{"9D", 1}}},
      {"under a queen, into another suit", "2C 3C 9C QD AD 8S 9S", "", "", {{"9C", 1}}},
      {"queen first in hand", "QC KC 5D 6D 7D 3H 2S", "", "", {{"3H", 1}}},
      {"promoted jack", "2C 3C 4C 2D JD 8S 9S", "", "AD KD QD", {{"JD", 1}}},
      {"short ace", "2C 3C 4C 5D AD 2H 9S", "", "", {{"AD", .5}, {"5D", .5}}},
      {"short hearts first", "2C 3C 2D 3D 4D JH 2S", "", "", {{"JH", 1}}},
      {"ace as a small spade", "2C 3C 4C 5C 6C 8S AS", "", "", {{"AS", 1}}},
      {"under a jack", "2C 3C 4C 2D 9D TD JD", "", "", {{"TD", 1}}},
      {"no rule: first card", "7C KC AC 2D 3D 4D 5D", "", "", {{"7C", 1}}},
  });
}

// At six cards 5H is beaten with 9H, where the seven-card hand above spends its ace. The suit led
// is the one most played: two hearts are gone against one diamond, so 9H goes, unless the ace is
// the only heart left.
TEST(BotCard, PlaysSixCardsLikeTheLastTwo) {
  Check({
      {"lowest winner", "2C 3C 4C 5C 9H AH", "5H", "", {{"9H", 1}}},
      {"top spade", "2C KS", "", "AS", {{"KS", 1}}},
      {"most played suit", "2C 3C 4C 9H TH 2S", "", "2H 3H 2D", {{"9H", 1}}},
      {"but not its ace", "5C 6C 7C 2D AH 2S", "", "2H 3H", {{"5C", 1}}},
  });
}

// The trick's own card counts among those gone. Seven hearts and TH make 8, and the bot trumps
// low; with one more heart it trumps high. Likewise 5H makes four hearts gone, when the ace is
// still played, or five, when it is held back.
TEST(BotCard, PlaysThreeToFiveCards) {
  Check({
      {"trumps low", "2C 3S 9S AS", "TH", "2H 3H 4H 5H 6H 7H 8H", {{"3S", 1}}},
      {"trumps high", "2C 3S 9S JS", "TH", kEightHearts, {{"JS", 1}}},
      {"top spade", "2C 9S AS", "5S", "", {{"AS", 1}}},
      {"top card at four played", "2C 9H AH", "5H", "2H 3H 4H", {{"AH", 1}}},
      {"not at five", "2C 9H AH", "5H", "2H 3H 4H 6H", {{"9H", 1}}},
      {"draws trumps for a high card", "2C TH 4S AS", "", kEightHearts, {{"4S", 1}}},
      {"leads the top spade", "2C AD 4S AS", "", "2D 3D 4D 5D", {{"AS", 1}}},
      {"leads diamonds before clubs", "AC 9D AD", "", "2D 3D 4D 5D 2C 3C 4C 5C", {{"AD", 1}}},
      {"not after five", "9C 9D AD", "", "2D 3D 4D 5D 6D", {{"9C", 1}}},
  });
}
