/*
 * Renders the ranks of one suit as a line of text and compares it with expected strings for
 * different display styles. Two tests strip the markup with WithoutTags to look at order alone,
 * while the last keeps it to look at colour. Cards builds the lists of thrown cards from short
 * text.
 */
#include "game/history/ThrownCardsText.h"

#include <gtest/gtest.h>

#include "engine/draw/TextLayout.h"
#include "game/rules/CardText.h"

namespace {

TEST(ThrownCardsText, OrdersTheRanksOfItsOwnSuit) {
  // KH is there to be ignored: a thrown king of hearts must leave the spade king among the
  // unplayed ranks.
  const CardList thrown = Cards("7S KH AS TS");
  const std::pair<ThrownCardsStyle, const char*> cases[] = {
      {{}, " K Q J 9 8 6 5 4 3 2 A 10 7"},
      {{.ShowThrownCardsAtLast = false}, " A K Q J 10 9 8 7 6 5 4 3 2"},
      {{.DisplayInDescendingPowerValue = false}, " 2 3 4 5 6 8 9 J Q K A 10 7"},
      {{.DisplayInDescendingPowerValue = false, .ShowThrownCardsAtLast = false},
       " A 2 3 4 5 6 7 8 9 10 J Q K"},
      {{.StrikeTheDisabledCharacter = true},
       " K Q J 9 8 6 5 4 3 2 \u0336A\u0336 \u03361\u03360\u0336 \u03367\u0336"}};
  for (const auto& [style, expected] : cases) {
    EXPECT_EQ(TextLayout::WithoutTags(GetUpdatedThrownCardsString(Suit::spade, thrown, style)), expected);
  }
}

TEST(ThrownCardsText, PutsThePlayedRanksLastFromTheAceDownInEitherDirection) {
  for (const bool descending : {true, false}) {
    const ThrownCardsStyle style{.DisplayInDescendingPowerValue = descending};
    const std::string line =
        TextLayout::WithoutTags(GetUpdatedThrownCardsString(Suit::heart, Cards("4H TH"), style));
    // Comparing with the flag tests both ways at once: the ending must appear in its own direction
    // and be absent in the other.
    EXPECT_TRUE(line.ends_with(" 3 2 10 4") == descending) << line;
    EXPECT_TRUE(line.ends_with(" Q K 10 4") == !descending) << line;
  }
}

TEST(ThrownCardsText, GreysThePlayedRanksOnly) {
  const std::string line = GetUpdatedThrownCardsString(Suit::spade, Cards("7S AS"));
  EXPECT_TRUE(line.ends_with("<color=#ffffff> 2</color><color=#808080> A</color><color=#808080> 7</color>"));
}

}  // namespace
