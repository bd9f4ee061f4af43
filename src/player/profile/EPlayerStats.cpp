/*
 * Maps each statistic to its name and to the Career field that holds it, through one table indexed
 * by the enumeration's value. ToString and FieldOf both read that table through Describe, so a
 * name and its field come from the same row. The assertion checks only the number of rows, so a
 * new value needs its row at the same position.
 */
#include "player/profile/EPlayerStats.h"

#include "player/profile/LevelStats.h"
#include "player/profile/ProfileFullData.h"

namespace {

struct Statistic {
  const char* name = "";
  // Null where no counter is stored: `level` is worked out from `xp`, and `games_played` has a
  // name only.
  int Career::*field = nullptr;
};

// In the order of EPlayerStats.
// clang-format off
#define STORED(name) {#name, &Career::name}
constexpr Statistic kStatistics[] = {
    STORED(xp), {"level", nullptr}, STORED(games_won), {"games_played", nullptr}, STORED(coins_won),
    STORED(coins_max_won), STORED(private_games_played), STORED(private_games_won), STORED(coins_lost),
    STORED(best_time), STORED(best_score), STORED(best_moves), STORED(games_completed),
    STORED(games_started), STORED(round_completed), STORED(ace_win), STORED(haat_win), STORED(ace_of_spade),
    STORED(faceless_win), STORED(disgraced_ace), STORED(perfect_bid), STORED(round_leader),
    STORED(safe_bid), STORED(win_8_bid), STORED(double_win), STORED(reshuffle), STORED(games_lost),
    STORED(last_position), STORED(level_up), STORED(broke), STORED(consecutive_days), STORED(share_game),
    STORED(ad_watched), STORED(cards_changed), STORED(profile_updated), STORED(consecutive_win),
    STORED(new_location), STORED(trump_break), STORED(bet_8_hand), STORED(negative_points),
    STORED(trump_win), STORED(no_hands), STORED(extra_10), STORED(review), STORED(trump_overthrow),
};
#undef STORED
// clang-format on
static_assert(std::size(kStatistics) == static_cast<std::size_t>(EPlayerStats::trump_overthrow) + 1);

Statistic Describe(EPlayerStats stat) {
  // A negative number turns into a huge index here, so the one bound below covers both ends.
  const auto index = static_cast<std::size_t>(stat);
  return index < std::size(kStatistics) ? kStatistics[index] : Statistic{};
}

}  // namespace

std::string ToString(EGameMode mode) { return mode == EGameMode::classic ? "classic" : ""; }
std::string ToString(EPlayerStats stat) { return Describe(stat).name; }

int Career::*Career::FieldOf(EPlayerStats stat) { return Describe(stat).field; }
int Career::level() const { return LevelStats::GetLevelStats(xp).currentLevel; }
