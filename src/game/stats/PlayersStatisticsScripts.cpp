/*
 * Reads pairs of profile counters into bars, the whole first and the part second, so games won are
 * measured against games completed, and double wins against games won.
 */
#include "game/stats/PlayersStatisticsScripts.h"

#include "player/profile/Profile.h"

void PlayersStatisticsScripts::OnEnable() {
  const auto show = [](ProgressIndicator& bar, EPlayerStats total, EPlayerStats current) {
    bar.SetProgressValues(Profile::GetPlayerTotalStats(total), Profile::GetPlayerTotalStats(current));
  };
  using enum EPlayerStats;
  show(*TotalCompletedIndicator, games_started, games_completed);
  show(*TotalWinIndicator, games_completed, games_won);
  show(*DoubleGameWonIndicator, games_won, double_win);
  show(*Total8HandsWinIndicator, bet_8_hand, win_8_bid);
}
