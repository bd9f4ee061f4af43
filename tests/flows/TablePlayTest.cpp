/*
 * Plays the human's seat in games resumed from prepared states: throwing by drag or tap, automatic
 * play, redeals and the win by a high bid. A test stores the preferences it needs with `WithData`,
 * lets `Resume` set hands, bids and cards played, and waits until the player is asked to throw. It
 * then acts on screen points and judges by the hand on screen or by the saved game, which is also
 * what has to survive a kill.
 */
#include "game/rules/CardQueries.h"
#include "game/rules/Deck.h"
#include "support/app/FlowTest.h"
#include "support/app/TableTest.h"

namespace {

class TablePlayTest : public TableTest<FlowTest> {
 protected:
  // The human is to follow three cards of the first trick of the first fixed deal.
  void ResumeAtHumansTurn() {
    Resume({.hands = DealHands(FirstGameDeck(1), 1), .bids = {3, 2, 2, 2}, .cardsPlayed = 3});
    WaitUntil(ScriptedPlayer::IsAskedToThrow);
    Wait(1);
    // Cards that may not be thrown are drawn smaller, so the narrowest gives the barred point and
    // the widest the legal one. The iterators point into `hand`, which must therefore stay a named
    // local.
    const auto hand = ScriptedPlayer::Hand(State());
    const auto [smallest, largest] = std::minmax_element(
        hand.begin(), hand.end(), [](const auto& a, const auto& b) { return a.size.x < b.size.x; });
    barred = smallest->pixel;
    legal = largest->pixel;
  }
  int CardsInHand() { return std::ssize(ScriptedPlayer::Hand(State())); }

  // Kills the app while the notice is up and expects it again at the next start, so the redeal is
  // still owed. Afterwards the round is still 2, the new hand gives no reason for another redeal,
  // every seat has bid, and no new game is counted.
  void ExpectRedeal(const PerSeat<CardList>& hands, const std::string& notice) {
    Resume({.hands = hands, .round = 2});
    WaitForText(notice);
    Back();
    EXPECT_FALSE(Has("ExitCancelButton"));
    Kill();

    StartAndResume();
    WaitForText(notice);
    PlayUntil(ScriptedPlayer::IsAskedToThrow);
    const SaveStateMorvath game = SavedGame().value();
    EXPECT_EQ(game.GameRound, 2);
    EXPECT_FALSE(FindRedealReason(CardsOfIndexes(game.PlayerList[0].cardList)));
    for (const auto& seat : game.PlayerList) EXPECT_GT(seat.Hand, 0);
    EXPECT_EQ(Stat("games_started"), 0);
  }

  Vec2 barred, legal;
};

TEST_F(TablePlayTest, OnlyAnUpwardDragOfALegalCardThrowsIt) {
  ResumeAtHumansTurn();
  const Screen before = State();
  // Screen y grows downwards, so taking 200 from it drags upwards, far enough to throw a legal
  // card.
  Drag(barred, barred - Vec2{0, 200});
  // No movement, 20 up, 50 down and 200 sideways: none may throw. The 60 up further down does, so
  // the limit lies between 20 and 60.
  for (const Vec2 drag : {Vec2{0, 0}, Vec2{0, -20}, Vec2{0, 50}, Vec2{200, 0}}) {
    Wait(1);
    Drag(legal, legal + drag);
  }
  Wait(2);
  EXPECT_EQ(ScriptedPlayer::Hand(State()), ScriptedPlayer::Hand(before));

  Drag(legal, legal - Vec2{0, 60});
  // Read anew, since a card has just left the hand. Had this second drag counted, 11 cards would
  // remain instead of 12.
  const Vec2 another = ScriptedPlayer::Hand(State()).front().pixel;
  Drag(another, another - Vec2{0, 200});  // Out of turn.
  EXPECT_EQ(CardsInHand(), 12);
}

TEST_F(TablePlayTest, TouchToThrowNeedsTheFingerLiftedOverTheSameCard) {
  WithData([] { Prefs::SetInt(Constant::Key_TouchToThrow, 1); });
  ResumeAtHumansTurn();
  // With the preference on, even the long upward drag must do nothing, nor may a finger that is
  // lifted over another card.
  Drag(legal, legal - Vec2{0, 200});
  Drag(legal, barred);
  TapAt(barred);
  EXPECT_EQ(CardsInHand(), 13);
  TapAt(legal);
  EXPECT_EQ(CardsInHand(), 12);
}

TEST_F(TablePlayTest, TheFirstThrowHintIsUsedUpOnlyByEightLegalCards) {
  ResumeAtHumansTurn();
  EXPECT_EQ(PrefInt("morvathfirstthrow"), 0);
  Quit();
  // Four cards close a trick, whereas the three of the first resume left one open for the human to
  // follow. The hint's preference moves from 0 to 1 only here.
  Resume({.bids = {3, 1, 1, 1}, .cardsPlayed = 4});
  WaitUntil(ScriptedPlayer::IsAskedToThrow);
  EXPECT_EQ(PrefInt("morvathfirstthrow"), 1);
}

TEST_F(TablePlayTest, AutoPlayTrumpsLastWithTheLowestSpadeUnasked) {
  WithData([] { Prefs::SetInt(Constant::Key_AutoPlayMorvath, 1); });
  Resume({.bids = {3, 1, 1, 1}, .cardsPlayed = 3});
  WaitUntil(ScriptedPlayer::IsAskedToThrow);
  // Three cards were already played, so index 3 is the human's throw, made without any tap.
  EXPECT_EQ(SavedGame()->AllthrownCardlist.at(3), PlayingCard::Of(2, Suit::spade).Index);
}

TEST_F(TablePlayTest, AHandWithoutSpadesIsDealtAgainEvenAfterAKill) {
  PerSeat<CardList> hands = OneSuitEach();
  // Seat 0 holds the spades in this deal, so the swap leaves the human without one.
  std::swap(hands[0], hands[1]);
  ExpectRedeal(hands, "You got no Spades.\nRe-shuffling...");
}

TEST_F(TablePlayTest, AHandWithoutFaceCardsIsDealtAgainEvenAfterAKill) {
  PerSeat<CardList> hands = OneSuitEach();
  // Places 0, 10, 11 and 12 of the suit are the ace, jack, queen and king. They go to seat 1 for
  // low cards, and the human keeps nine spades, so the missing faces are the only reason for a
  // redeal.
  for (const auto& [face, low] : {std::pair{0, 1}, {10, 2}, {11, 3}, {12, 4}}) {
    std::swap(hands[0][face], hands[1][low]);
  }
  ExpectRedeal(hands, "You got no JQKA.\nRe-shuffling...");
}

TEST_F(TablePlayTest, ARequestedRedealIsSpentOnceAndSurvivesAKill) {
  WithData([] { Prefs::SetInt("key_redistribution_remain_count", 2); });
  Resume({.bids = {0, 1, 1, 1}});
  Tap("RedistributionButton");
  Kill();

  StartAndResume();
  EXPECT_EQ(PrefInt("key_redistribution_remain_count"), 1);
  // A bot's hand must differ from the fixed first deal, and the human, who held all 13 spades,
  // must now have fewer.
  EXPECT_NE(SavedGame()->PlayerList[1].cardList, IndexesOfCards(DealHands(FirstGameDeck(1), 1)[1]));
  EXPECT_LT(CardTypeCount(CardsOfIndexes(SavedGame()->PlayerList[0].cardList), Suit::spade), 13);
  PlayUntil(ScriptedPlayer::IsAskedToThrow);
}

TEST_F(TablePlayTest, AMadeBidOfEightWinsTheGameAtOnce) {
  player.bid = 8;
  Resume({.round = 2});
  PlayToTheEnd();
  EXPECT_TRUE(ShowsText("+1.8K"));
  EXPECT_FALSE(SavedGame());
  Tap("Home");
  Wait(1);
  // The coins are checked after leaving for home, and `round_completed` stays 0 because the game
  // ends before round 2 does.
  EXPECT_EQ(Coins(), kCoins + 1800);
  for (const char* once : {"bet_8_hand", "win_8_bid", "games_won", "games_completed"}) {
    EXPECT_EQ(Stat(once), 1) << once;
  }
  EXPECT_EQ(Stat("xp"), 25);
  EXPECT_EQ(Stat("round_completed"), 0);
}

}  // namespace
