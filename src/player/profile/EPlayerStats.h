// What the profile counts. A statistic's name is also the category under which achievements follow it.
#pragma once

#include <string>

enum class EGameMode { classic };

// clang-format off
enum class EPlayerStats {
  xp, level, games_won, games_played, coins_won, coins_max_won, private_games_played, private_games_won,
  coins_lost, best_time, best_score, best_moves, games_completed, games_started, round_completed, ace_win,
  haat_win, ace_of_spade, faceless_win, disgraced_ace, perfect_bid, round_leader, safe_bid, win_8_bid,
  double_win, reshuffle, games_lost, last_position, level_up, broke, consecutive_days, share_game,
  ad_watched, cards_changed, profile_updated, consecutive_win, new_location, trump_break, bet_8_hand,
  negative_points, trump_win, no_hands, extra_10, review, trump_overthrow,
};
// clang-format on

// The value's name, or the empty text for a number outside the enumeration.
std::string ToString(EGameMode mode);
std::string ToString(EPlayerStats stat);
