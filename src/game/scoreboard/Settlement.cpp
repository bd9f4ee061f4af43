/*
 * Credits the human for the round just scored. SettleRound ranks the totals so far and counts the
 * round's statistics; then it pays the round bonus or, in a complete game, pays or charges the
 * coins and adds the awards for the whole game. The amounts are added to stored values, so a
 * second call for the same round would count it twice.
 */
#include "game/scoreboard/Settlement.h"

#include <fmt/core.h>

#include "core/analytics/AnalyticsData.h"
#include "core/log/ReportsLog.h"
#include "game/rules/Constant.h"
#include "game/rules/Payout.h"
#include "game/save/SaveStateHandlerMorvath.h"
#include "player/achievements/AchievementDataHandler.h"
#include "player/currency/Currency.h"
#include "player/profile/Profile.h"
#include "player/profile/UserDataManager.h"

namespace {

using enum EPlayerStats;
using UserDataManager::Increment;

// Each award reads it afresh, since the one before may have raised it.
int Level() { return Profile::GetPlayerTotalStats(level); }

void CountRound(const GameState& game, int rank) {
  const SeatState& human = game.Human();
  if (human.tricks == 0) Increment(no_hands);
  if (HasExtraTen(game.scores, kHumanSeat)) Increment(extra_10);
  // With a bid of 3, 3 tricks are perfect, 4 are safe and 2 count as neither.
  if (human.tricks >= human.bid) Increment(human.tricks == human.bid ? perfect_bid : safe_bid);
  // The rank comes from the totals so far, so this counts leading the game after the round, not
  // the best score within it.
  if (rank == 1) Increment(round_leader);
}

void PayWin(int coins, bool doubleWin) {
  SaveStateHandlerMorvath::IncreaseGameWinCount(doubleWin, false);
  Currency::IncreaseCurrency(ECurrency::coin, coins);
  Profile::IncreasePlayerStats(xp, Constant::GameWinXpValue(Level()));
  Increment(coins_won, coins);
  Profile::SetPlayerStats(coins_max_won, coins);
  UserDataManager::CheckIfAchievementMetForPlayerStats(coins_max_won);
  ReportsLog::AnalyticsLog(fmt::format("{}_USR_SHOW_True", AnalyticsData::GAME_COMPLETED));
}

void ChargeLoss(int coins, int rank) {
  // Worked out once, before the XP changes, so that the notification names the same amount that is
  // awarded below.
  const int consolation = Constant::GameLossXpValue(Level());
  if (auto* toasts = AchievementDataHandler::GetInstance()) {
    toasts->EnqueueAchievementNotification(fmt::format("Oops! You did not win! Rank: {}", rank), false,
                                           -coins, consolation);
  }
  UserDataManager::IncrementGameLost();
  Currency::DecreaseCurrency(ECurrency::coin, coins);
  Profile::IncreasePlayerStats(xp, consolation);
  Increment(coins_lost, coins);
  if (rank == kSeatCount) Increment(last_position);
}

void AwardGame(Score total) {
  UserDataManager::IncrementGameCompleted();
  UserDataManager::IncrementXpValue(Constant::GameCompleteXpValue(Level()));
  if (total >= Score::Points(1)) UserDataManager::IncrementXpValue(Constant::GamePtsXpValue(Level(), total));
  if (total.IsNegative()) Increment(negative_points);
}

void AwardRound() {
  UserDataManager::IncrementXpValue(Constant::RoundCompleteXpValue(Level()));
  Currency::IncreaseCurrency(ECurrency::coin, Constant::RoundCompleteCoinValue(Level()));
}

}  // namespace

void SettleRound(const GameState& game, int stake) {
  const PerSeat<Score> totals = Totals(game.scores);
  const int rank = Ranks(totals)[kHumanSeat];
  CountRound(game, rank);
  if (game.IsComplete()) {
    const int change = CoinChanges(totals, stake)[kHumanSeat];
    // ChargeLoss takes a positive amount: a change of -200 arrives as 200, is taken from the coins
    // and is shown as -200.
    rank == 1 ? PayWin(change, IsDoubleWin(totals[kHumanSeat])) : ChargeLoss(-change, rank);
    AwardGame(totals[kHumanSeat]);
  } else {
    // The last round doesn't earn this bonus; the awards for the game take its place.
    AwardRound();
  }
  Increment(round_completed);
}
