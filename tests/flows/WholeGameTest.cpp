/*
 * Plays a whole game of five rounds, once throwing by tap and once by drag, and checks scores,
 * coins, statistics and reports against each other. While the scripted player plays, the saves are
 * collected by round: the first one seen and the last with all cards thrown. The expected results
 * are then worked out from these saves with the game's own rule functions and compared with what
 * the app shows and stores.
 */
#include <map>

#include "core/log/ReportsLog.h"
#include "core/scenes/TavrinUtil.h"
#include "game/rules/Deck.h"
#include "game/rules/Payout.h"
#include "game/rules/ResumePoint.h"
#include "support/app/AppTest.h"
#include "support/app/TableTest.h"

namespace {

class WholeGameTest : public TableTest<AppTest>, public testing::WithParamInterface<bool> {};

TEST_P(WholeGameTest, PlaysFiveRoundsAndPaysForThem) {
  constexpr int kStake = 300;
  // The player's way of throwing and the stored preference must agree, or its throws would not be
  // taken.
  player.throwsByTap = GetParam();
  WithData([&] { Prefs::SetInt(Constant::Key_TouchToThrow, player.throwsByTap); });
  Start();
  WaitForScene("Main_Menu_template");
  std::vector<std::string> events;
  Subscription reports = ReportsLog::OnAnalyticsLog.Subscribe([&](const std::string& name) {
    if (name.starts_with("GAME_") || name.starts_with("ROUND_")) events.push_back(name);
  });
  Wait(1);
  TavrinConstants::CoinsPerPoint = kStake;
  TavrinUtil::LoadGameScene(GameActionsEnum::game_start);
  Tap("BtnStart");

  std::map<int, SaveStateMorvath> dealt, playedOut;
  // The stop condition doubles as the observer. `try_emplace` keeps the first save of a round, the
  // deal, while the assignment overwrites and so keeps the last save with the full deck thrown.
  PlayUntil([&](const Screen& screen) {
    if (screen.Find("CloseButton") && CanTap("CloseButton")) Tap("CloseButton");  // An ad.
    if (const auto game = SavedGame()) {
      EXPECT_EQ(FindImpossibility(*game, 8), std::nullopt);
      dealt.try_emplace(game->GameRound, *game);
      if (game->AllthrownCardlist.size() == kDeckSize) playedOut[game->GameRound] = *game;
    }
    return ScriptedPlayer::IsGameOver(screen);
  });
  // Ends the recording, so `events` holds only what was reported up to the end of the game.
  reports.Leave();

  std::vector<Score> scores;
  int tricks = 0, exactBids = 0;
  // The bots' bids that the first game's decks fix, whatever the bots draw.
  const std::map<int, PerSeat<int>> knownBids{{1, {0, 1, 3, 1}}, {4, {0, 1, 3, 1}}, {5, {0, 1, 1, 3}}};
  // An assertion rather than an expectation: `playedOut[5]` below would otherwise create an empty
  // game and read scores from it.
  ASSERT_EQ(playedOut.size(), 5u);
  for (const auto& [round, game] : playedOut) {
    EXPECT_EQ(dealt[round].PlayerList[1].cardList, IndexesOfCards(DealHands(FirstGameDeck(round), round)[1]));
    EXPECT_EQ(game.PlayerList[0].Hand, player.bid);
    if (knownBids.contains(round)) {
      for (int seat = 1; seat < kSeatCount; ++seat) {
        EXPECT_EQ(game.PlayerList[seat].Hand, knownBids.at(round)[seat]) << round << " " << seat;
      }
    }
    // Adds four scores a round, ordered by round and then seat, so round 2, seat 1 is at index 5.
    for (const auto& seat : game.PlayerList) scores.push_back(RoundScore(seat.Hand, seat.ScoreHand));
    tricks += game.PlayerList[0].ScoreHand;
    exactBids += game.PlayerList[0].ScoreHand == player.bid;
  }
  // The save of round 5 holds the scores of the four rounds before it: 16 of the 20 collected.
  for (int i = 0; i < 16; ++i) EXPECT_EQ(Score::FromFloat(playedOut[5].TotalScores.at(i)), scores[i]);
  Wait(8);
  for (Score total : Totals(scores)) EXPECT_TRUE(ShowsText(total.Text())) << total.Text();

  const bool won = Ranks(Totals(scores))[0] == 1;
  EXPECT_EQ(Coins(), kCoins + 4 * 5 + CoinChanges(Totals(scores), kStake)[0]);
  const std::map<std::string, int> stats{
      {"games_started", 1}, {"games_completed", 1}, {"round_completed", 5}, {"games_won", won},
      {"games_lost", !won}, {"haat_win", tricks},   {"ace_of_spade", 4},    {"perfect_bid", exactBids}};
  for (const auto& [name, value] : stats) EXPECT_EQ(Stat(name), value) << name;
  // Left out of the comparison, whether it was reported or not.
  std::erase(events, "GAME_COMPLETED_USR_SHOW_TRUE");
  EXPECT_EQ(events, (std::vector<std::string>{"GAME_STARTED", "ROUND_STARTED1", "ROUND_STARTED2",
                                              "ROUND_STARTED3", "ROUND_STARTED4", "GAME_COMPLETED"}));
  EXPECT_FALSE(SavedGame());

  // The game is already paid for at this point, so going home must not pay a second time.
  const int coins = Coins();
  Tap("Home");
  Wait(1);
  EXPECT_EQ(Coins(), coins);
}

INSTANTIATE_TEST_SUITE_P(, WholeGameTest, testing::Bool(),
                         [](const auto& info) { return info.param ? "ByTap" : "ByDrag"; });

}  // namespace
