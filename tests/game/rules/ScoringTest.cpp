/*
 * Checks the arithmetic of scores, coins and experience. A Score holds tenths of a point, so {26}
 * is 2.6. RoundScore makes one from a bid and its tricks, CalcHaat adds two, and Totals and Ranks
 * work on lists with four scores per round. CoinChanges turns final totals and a stake into what
 * each seat wins or pays.
 */
#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "game/rules/Bids.h"
#include "game/rules/Constant.h"
#include "game/rules/Payout.h"

TEST(Score, PaysTheBidAndATenthPerExtraTrick) {
  // Two bid and 13 taken gives 2 points plus 11 tenths, 3.1. A missed bid costs the whole bid,
  // however close it was.
  for (auto [bid, tricks, text] : {std::tuple{4, 4, "4.0"}, {4, 7, "4.3"}, {4, 3, "-4.0"}, {2, 13, "3.1"}}) {
    const Score score = RoundScore(bid, tricks);
    EXPECT_EQ(score.Text(), text);
    EXPECT_EQ(Score::FromFloat(score.ToFloat()), score);
  }
}

// The tenths always add up, even beside a negative score: 2.3 and -5.0 give 2 - 5 = -3 points and
// 3 tenths, shown as -3.3. Ten tenths carry one point upwards, so -3.8 and 1.4 give -2 points and
// 12 tenths, which becomes -1.2.
TEST(Score, AddsPointsAndTenthsApart) {
  for (auto [a, b, sum] : {std::tuple{26, 25, "5.1"},
                           {99, 1, "10.0"},
                           {23, -50, "-3.3"},
                           {-33, 42, "1.5"},
                           {23, -20, "0.3"},
                           {-38, 14, "-1.2"},
                           {-28, 14, "0.2"}}) {
    EXPECT_EQ(CalcHaat({a}, {b}).Text(), sum) << a << " + " << b;
  }
}

TEST(Score, TotalsEachSeatAndNoticesCarriedTenths) {
  // Two rounds of four seats. Seat 0 has 6 + 5 = 11 tenths and so carries; seat 3 has 4 + 5 = 9
  // and does not.
  const std::vector<Score> scores{{26}, {23}, {-20}, {14}, {25}, {-50}, {-10}, {15}};
  EXPECT_EQ(Totals(scores), (PerSeat<Score>{{{51}, {-33}, {-30}, {29}}}));
  EXPECT_EQ(Ranks(Totals(scores)), (PerSeat<int>{1, 4, 3, 2}));
  EXPECT_TRUE(HasExtraTen(scores, 0));
  EXPECT_FALSE(HasExtraTen(scores, 1));
  EXPECT_FALSE(HasExtraTen(scores, 3));
}

// Second, third and fourth pay one, two and three thirds of the stake. A negative total doubles
// that seat's loss, and a winner at 20.0 or more doubles everything. Tied winners each receive the
// full sum: 200 + 600 = 800. Losses drop their fraction before doubling, so a third of 100 becomes
// 33 * 4 = 132, while the winner's 400 comes from the unrounded amounts. Results stop at INT_MAX
// in both directions.
TEST(Payout, FollowsRankStakeAndDoubling) {
  const struct {
    const char* why;
    PerSeat<Score> totals;
    int stake;
    PerSeat<int> coins;
  } cases[] = {
      {"tie and a negative total", {{{123}, {123}, {80}, {-20}}}, 300, {800, 800, -200, -600}},
      {"double win", {{{200}, {150}, {100}, {50}}}, 300, {1200, -200, -400, -600}},
      {"thirds", {{{100}, {199}, {50}, {10}}}, 100, {-33, 200, -66, -100}},
      {"rounded before doubling", {{{210}, {-10}, {-10}, {-10}}}, 100, {400, -132, -132, -132}},
      {"all level", {{{50}, {50}, {50}, {50}}}, 300, {0, 0, 0, 0}},
      {"free table", {{{40}, {30}, {20}, {-10}}}, 0, {0, 0, 0, 0}},
      {"no overflow", {{{210}, {-10}, {-20}, {-30}}}, INT_MAX, {INT_MAX, -INT_MAX, -INT_MAX, -INT_MAX}},
  };
  for (const auto& c : cases) EXPECT_EQ(CoinChanges(c.totals, c.stake), c.coins) << c.why;
}

TEST(Payout, OnlyAMadeBidOfEightWinsOutright) {
  EXPECT_TRUE(IsEightBidWin(8, 8));
  EXPECT_FALSE(IsEightBidWin(8, 7));
  EXPECT_FALSE(IsEightBidWin(7, 9));
  EXPECT_EQ(EightBidCoinChanges(300), (PerSeat<int>{1800, -600, -600, -600}));
}

TEST(Constant, AmountsGrowWithTheLevel) {
  using namespace Constant;
  using Amounts = std::array<int, 7>;
  for (auto [level, amounts] : {std::pair{1, Amounts{2, 5, 10, 1, 20, 5, 25}},
                                {3, {2, 5, 10, 2, 20, 5, 25}},
                                {10, {6, 10, 30, 4, 60, 10, 75}}}) {
    EXPECT_EQ((Amounts{RoundCompleteXpValue(level), RoundCompleteCoinValue(level), GameCompleteXpValue(level),
                       GamePtsXpFactor(level), GameWinXpValue(level), GameLossXpValue(level),
                       Win8BidXpValue(level)}),
              amounts);
  }
  // Only whole points count: 12.9 gives 12 times the level 10 factor of 4. A negative total earns
  // nothing.
  EXPECT_EQ(GamePtsXpValue(10, {129}), 48);
  EXPECT_EQ(GamePtsXpValue(10, {-33}), 0);
}
