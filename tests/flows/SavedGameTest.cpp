/*
 * Interrupts games at their save points, or stores sketched and damaged records, and checks that a
 * resumed game goes on as if nothing had happened. Resume and Store put a record in place before a
 * start, Kill ends the game without a proper exit, and SavedGame reads what is stored at that
 * moment. Counters and coins are the witnesses: whatever is done again after a resume shows up as
 * a count or a sum that is too high.
 */
#include <map>

#include "game/bots/BotHandLogic.h"
#include "game/bots/HandPredictorMorvath.h"
#include "game/rules/Bids.h"
#include "game/rules/Deck.h"
#include "game/rules/ResumePoint.h"
#include "support/app/FlowTest.h"
#include "support/app/TableTest.h"

namespace {

class SavedGameTest : public TableTest<FlowTest> {
 protected:
  // The human takes every trick of the last round on a bid of 3, and so ends on 20 points against 11, 7
  // and 3.
  void ExpectLastRoundPaidOnce() {
    EXPECT_FALSE(SavedGame());
    // At a stake of 300 the losers pay a third, two thirds and the whole of it, 600 together; the
    // double win makes that 1200.
    EXPECT_EQ(Coins(), kCoins + 2 * (100 + 200 + 300));
    for (const char* once : {"games_won", "double_win", "games_completed", "round_completed", "safe_bid"}) {
      EXPECT_EQ(Stat(once), 1) << once;
    }
    // Resuming a game does not count as starting one.
    EXPECT_EQ(Stat("games_started"), 0);
  }
};

TEST_F(SavedGameTest, KilledAfterEveryKindOfSavePointItEndsAsIfUndisturbed) {
  Resume({.round = 5});
  std::optional<SaveStateMorvath> last;
  int kills = 0;
  PlayUntil([&](const Screen& screen) {
    const auto game = SavedGame();
    if (!game) return ScriptedPlayer::IsGameOver(screen);
    const int played = std::ssize(game->AllthrownCardlist);
    // Kills at each new save with up to 6 or at least 51 cards played; the tricks between repeat
    // the same kinds of save point and would only take time.
    if (game == last || (played > 6 && played < 51)) return false;
    last = game;
    Kill();
    ++kills;
    Start();
    WaitFor("PanelLoadingSavedGame");
    Wait(0.3);
    // Loading must not move the game on: the record is still the same, and the cards of the open
    // trick lie on the table again.
    EXPECT_EQ(SavedGame(), game);
    for (int index : game->CurrentThrownCards) {
      const PlayingCard card{index};
      EXPECT_TRUE(Has("Card_" + std::to_string(card.CardNum()) + '_' + std::string(SuitName(card.Type()))));
    }
    return false;
  });
  // Guards the test itself: with too few save points noticed, the counts below would prove little.
  EXPECT_GE(kills, 12);
  ExpectLastRoundPaidOnce();
  // The human takes all 13 tricks, so a trick counted again after a kill would give 14 or more.
  const std::map<std::string, int> feats{
      {"haat_win", 13}, {"trump_break", 1}, {"trump_win", 1}, {"ace_win", 1}};
  for (const auto& [name, count] : feats) EXPECT_EQ(Stat(name), count) << name;
}

// Between two save points, a card is on the table and its trick is under way.
TEST_F(SavedGameTest, KilledEverLaterInTheLastTrickItCountsThatTrickOnce) {
  WithData([] { Prefs::SetInt("thrown_card_history_view_available_count", 5); });
  Resume({.round = 5, .bids = {3, 1, 1, 1}, .cardsPlayed = 51});
  // Each life lasts 0.3 s longer than the one before, 0.2, 0.5, 0.8 and so on, which moves the
  // kill through the end of the trick until the finished game has removed its record.
  for (double seconds = 0.2;; seconds += 0.3) {
    Wait(seconds);
    if (!SavedGame()) break;
    Kill();
    StartAndResume();
  }
  // Killed as soon as the record is gone, so the payment must have been stored by then.
  Kill();
  Start();
  WaitForScene("Main_Menu_template");
  ExpectLastRoundPaidOnce();
  EXPECT_EQ(Stat("haat_win"), 1);
  EXPECT_EQ(PrefInt("thrown_card_history_view_available_count"), 4);
}

TEST_F(SavedGameTest, AnUnscoredRoundIsScoredOnceAndThenTheNextIsDealt) {
  Resume({.round = 2, .bids = {3, 1, 2, 1}, .cardsPlayed = 52});
  PlayUntil([&](const Screen&) { return SavedGame()->NewRoundStarting; });
  Kill();
  StartAndResume();
  EXPECT_TRUE(ShowsText("Round: 3"));
  PlayUntilControl("BidButton_1");
  EXPECT_EQ(SavedGame()->GameRound, 3);
  // Four scores a round. In round 2 the human bid 3 and took 13 tricks, 3 + 10 * 0.1 = 4, and the
  // others took none and lose their bids of 1, 2 and 1.
  EXPECT_EQ(SavedGame()->TotalScores, (std::vector<float>{4, 3, 2, 1, 4, -1, -2, -1}));
  EXPECT_EQ(Coins(), kCoins + 5);
  for (const char* once : {"round_completed", "safe_bid", "round_leader"}) EXPECT_EQ(Stat(once), 1) << once;
}

TEST_F(SavedGameTest, AnUnpaidEightBidWinIsPaid) {
  Resume({.bids = {8, 1, 1, 1}, .cardsPlayed = 52});
  PlayToTheEnd();
  // Each of the three others pays twice the stake: 3 * 600.
  EXPECT_EQ(Coins(), kCoins + 1800);
  EXPECT_FALSE(SavedGame());
}

TEST_F(SavedGameTest, TheFirstBidderLeadsWhenTheLastBidderWasSavedAsOnTurn) {
  SaveStateMorvath game = MakeSavedGame({.bids = {3, 1, 1, 1}});
  // Seat 0 is on turn in the record although the bidding is over. Had it led, the human would be
  // asked with an empty table instead of three cards.
  game.PlayerTurn = 0;
  game.AllPlayerSaidTheirHandPoints = true;
  Store(WriteSaveState(game));
  StartAndResume();
  WaitUntil(ScriptedPlayer::IsAskedToThrow);
  EXPECT_EQ(SavedGame()->CurrentThrownCards.size(), 3u);
}

// The bids that were made stay; the simulation for the rest is led by the seat that bids next.
TEST_F(SavedGameTest, BidsLeftAfterAKillComeFromADealLedByTheSeatOnTurn) {
  Start();
  WaitForScene("Main_Menu_template");
  Tap("Table_1");
  Tap("BtnStart");
  std::optional<SaveStateMorvath> game;
  PlayUntil([&](const Screen&) { return (game = SavedGame()) && game->PlayerList[1].Hand != kNoBid; });
  Kill();
  const SaveStateMorvath killed = game.value();
  ASSERT_EQ(killed.PlayerTurn, 2);
  PerSeat<CardList> hands;
  for (int seat = 0; seat < kSeatCount; ++seat) {
    hands[seat] = CardsOfIndexes(killed.PlayerList[seat].cardList);
    // Only the cards count here, as a hand may be kept in another order than it was dealt.
    EXPECT_TRUE(std::ranges::is_permutation(hands[seat], DealHands(FirstGameDeck(1), 1)[seat]));
  }
  const auto bidOfSeat2 = [&](int firstBidder) {
    return HandLogicBot(hands[2], PredictTricks(hands, firstBidder, false)[2]);
  };
  // The deal must tell the two leaders apart, or the right bid below could come from either
  // simulation.
  ASSERT_NE(bidOfSeat2(2), bidOfSeat2(1));

  StartAndResume();
  PlayUntil([&](const Screen&) { return SavedGame()->PlayerList[2].Hand != kNoBid; });
  EXPECT_EQ(SavedGame()->PlayerList[1].Hand, killed.PlayerList[1].Hand);
  EXPECT_EQ(SavedGame()->PlayerList[2].Hand, bidOfSeat2(2));
}

TEST_F(SavedGameTest, ADamagedRecordEndsInTheMenuAndCostsNothing) {
  const auto damaged = [](void (*damage)(SaveStateMorvath&)) {
    SaveStateMorvath game = MakeSavedGame({.bids = {3, 1, 1, 1}, .cardsPlayed = 6});
    damage(game);
    return WriteSaveState(game);
  };
  // Two records lack the content of a game; the others are well formed but have a seat too few or
  // a value out of range, such as card 52 where the indexes end at 51, or round 6 of 5.
  const std::string records[] = {"{\"PlayerList\":[{",
                                 "{}",
                                 damaged([](auto& game) { game.PlayerList.pop_back(); }),
                                 damaged([](auto& game) { game.PlayerList[2].cardList[0] = 52; }),
                                 damaged([](auto& game) { game.PlayerList[1].BotProfileIndex = 8; }),
                                 damaged([](auto& game) { game.GameRound = 6; }),
                                 damaged([](auto& game) { game.EntryFee = -300; })};
  for (const std::string& record : records) {
    SCOPED_TRACE(record);
    Store(record);
    Start();
    WaitForScene("Main_Menu_template");
    EXPECT_EQ(PrefString(kSavedGameKey), "");
    EXPECT_EQ(Coins(), kCoins);
    EXPECT_EQ(Stat("games_lost"), 0);
    Quit();
  }
}

}  // namespace
