/*
 * Settles a round for the human player and checks the coins and statistics that follow. Each case
 * supplies the round, the totals and the human's bid and tricks. PaysAndCounts builds a GameState
 * from them, calls SettleRound once and reads the results back from Currency and Profile.
 */
#include "game/scoreboard/Settlement.h"

#include "player/currency/Currency.h"
#include "player/profile/Profile.h"
#include "support/EngineTest.h"

namespace {

using enum EPlayerStats;

constexpr int kCoins = 5000, kStake = 300;

struct SettlementCase {
  const char* name;
  int round;
  PerSeat<int> totalTenths;
  int bid, tricks;
  int coinChange;
  std::map<EPlayerStats, int> stats;  // Those not named stay 0.
};

// Lets the test framework print a case by name; it is found through the argument's type, so it
// must stay in the same namespace.
void PrintTo(const SettlementCase& c, std::ostream* out) { *out << c.name; }

// Before round 5 a settlement brings 2 xp and 5 coins. Round 5 pays for the game instead: a shared
// win at 12.3 gives 10 for finishing, 20 for winning and 12 for the points, 42 xp, and the coins
// follow the stake alone.
const SettlementCase kCases[] = {
    {"ExactBidInTheLead", 3, {90, 90, 50, 10}, 3, 3, 5, {{xp, 2}, {perfect_bid, 1}, {round_leader, 1}}},
    {"NoTricks", 1, {-20, 30, 50, 10}, 2, 0, 5, {{xp, 2}, {no_hands, 1}}},
    {"SharedWin",
     5,
     {123, 123, 80, -20},
     3,
     4,
     800,
     {{xp, 42}, {safe_bid, 1}, {round_leader, 1}, {games_won, 1}, {coins_won, 800}, {games_completed, 1}}},
    {"DoubleWin",
     5,
     {212, 150, 100, 50},
     3,
     2,
     1200,
     {{xp, 51}, {round_leader, 1}, {games_won, 1}, {double_win, 1}, {coins_won, 1200}, {games_completed, 1}}},
    {"Second",
     5,
     {100, 150, 90, 50},
     3,
     2,
     -100,
     {{xp, 25}, {games_lost, 1}, {coins_lost, 100}, {games_completed, 1}}},
    {"LastBelowZero",
     5,
     {-20, 200, 100, 50},
     3,
     2,
     -1200,
     {{xp, 15},
      {games_lost, 1},
      {coins_lost, 1200},
      {last_position, 1},
      {negative_points, 1},
      {games_completed, 1}}},
};

struct SettlementTest : EngineTest, testing::WithParamInterface<SettlementCase> {};

TEST_P(SettlementTest, PaysAndCounts) {
  const SettlementCase& c = GetParam();
  GameState game{.round = c.round};
  game.scores.resize(c.round * kSeatCount);
  // The full totals go into the first round's four places and later rounds stay at zero, so the
  // sums come out as given and no tenths are carried.
  for (int seat = 0; seat < kSeatCount; ++seat) game.scores[seat] = {c.totalTenths[seat]};
  game.seats[kHumanSeat] = {.bid = c.bid, .tricks = c.tricks};
  Currency::SetCurrencyValue(ECurrency::coin, kCoins);

  SettleRound(game, kStake);

  EXPECT_EQ(Currency::GetCurrencyValue(ECurrency::coin), kCoins + c.coinChange);
  EXPECT_EQ(Profile::GetPlayerTotalStats(round_completed), 1);
  // A copy that can be changed, since looking up an unnamed stat inserts it with the value 0.
  auto expected = c.stats;
  for (EPlayerStats stat :
       {xp, perfect_bid, safe_bid, round_leader, no_hands, extra_10, games_won, double_win, coins_won,
        games_lost, coins_lost, last_position, negative_points, games_completed}) {
    EXPECT_EQ(Profile::GetPlayerTotalStats(stat), expected[stat]) << ToString(stat);
  }
}

INSTANTIATE_TEST_SUITE_P(Rounds, SettlementTest, testing::ValuesIn(kCases));

}  // namespace
