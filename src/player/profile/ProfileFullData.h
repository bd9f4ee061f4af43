// The profile as it is stored: who the player is, and one record of statistics per game mode.
#pragma once

#include <string>
#include <vector>

#include "core/storage/Record.h"
#include "player/profile/EPlayerStats.h"

// One mode's counters. PlayerInfoManager finds a record by its position in the list, while
// Profile::GetPlayerStatsOfAGameMode looks for its `mode` text, so the two have to agree.
struct Career {
  // The field that holds a statistic. Null for `level`, `games_played` and unknown numbers.
  static int Career::*FieldOf(EPlayerStats stat);

  // Worked out from `xp` on each call, so it cannot drift from the total.
  int level() const;

  // PlayerInfoManager applies a change of XP to the records of all modes.
  int xp = 0;
  std::string mode;
  // In `best_time`, `best_score` and `best_moves` 0 stands for no result yet. `new_location`
  // starts at 1, so its first increment gives 2.
  int games_won = 0, coins_lost = 0, coins_won = 0, coins_max_won = 0, private_games_played = 0,
      private_games_won = 0, best_time = 0, best_score = 0, best_moves = 0, games_completed = 0,
      games_started = 0, round_completed = 0, ace_win = 0, haat_win = 0, ace_of_spade = 0, faceless_win = 0,
      disgraced_ace = 0, round_leader = 0, perfect_bid = 0, safe_bid = 0, win_8_bid = 0, bet_8_hand = 0,
      double_win = 0, reshuffle = 0, games_lost = 0, last_position = 0, level_up = 0, broke = 0,
      consecutive_days = 0, share_game = 0, ad_watched = 0, cards_changed = 0, profile_updated = 0,
      consecutive_win = 0, new_location = 1, trump_break = 0, negative_points = 0, trump_win = 0,
      no_hands = 0, extra_10 = 0, share = 0, review = 0, trump_overthrow = 0;
  // Repeats the fields declared above, so a new counter belongs in both places. It also needs a
  // value in EPlayerStats and a row in its table before the statistics calls can reach it; `share`
  // has neither.
  RECORD_FIELDS(xp, mode, games_won, coins_lost, coins_won, coins_max_won, private_games_played,
                private_games_won, best_time, best_score, best_moves, games_completed, games_started,
                round_completed, ace_win, haat_win, ace_of_spade, faceless_win, disgraced_ace, round_leader,
                perfect_bid, safe_bid, win_8_bid, bet_8_hand, double_win, reshuffle, games_lost,
                last_position, level_up, broke, consecutive_days, share_game, ad_watched, cards_changed,
                profile_updated, consecutive_win, new_location, trump_break, negative_points, trump_win,
                no_hands, extra_10, share, review, trump_overthrow)
};

struct PlayerProfileData {
  std::string id = "invalid", name, avatar, avatarFrame, country, language, timezone;
  RECORD_FIELDS(id, name, avatar, avatarFrame, country, language, timezone)
};

struct ProfileFullData : PlayerProfileData {
  std::vector<Career> stats;  // Indexed by EGameMode. A stored profile may have none.
  RECORD_FIELDS_AFTER(PlayerProfileData, stats)
};
