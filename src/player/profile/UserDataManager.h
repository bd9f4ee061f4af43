// Raises a statistic of the classic mode and then lets the achievements see its new total.
#pragma once

#include "player/profile/EPlayerStats.h"

namespace UserDataManager {

void CheckIfAchievementMetForPlayerStats(EPlayerStats stats, bool useGameMode = false,
                                         EGameMode mode = EGameMode::classic);

// For the statistics that have no operation of their own below.
void Increment(EPlayerStats stat, int amount = 1);

void IncrementGameWin();           // Also lengthens the winning streak.
void IncrementGameLost();          // Also ends it.
void IncrementXpValue(int value);  // Also brings `level_up` to the level reached.

inline void IncrementGameStarted() { Increment(EPlayerStats::games_started); }
inline void IncrementGameCompleted() { Increment(EPlayerStats::games_completed); }
inline void IncrementDoubleWin() { Increment(EPlayerStats::double_win); }
inline void Increment8BidWin() { Increment(EPlayerStats::win_8_bid); }
inline void IncrementHaatWin() { Increment(EPlayerStats::haat_win); }
inline void IncrementAceWin() { Increment(EPlayerStats::ace_win); }
inline void IncrementAceOfSpade() { Increment(EPlayerStats::ace_of_spade); }
inline void IncrementDisgracedAce() { Increment(EPlayerStats::disgraced_ace); }
inline void IncrementFacelessWin() { Increment(EPlayerStats::faceless_win); }
inline void IncrementTrumpBreak() { Increment(EPlayerStats::trump_break); }
inline void IncrementTrumpWinCount() { Increment(EPlayerStats::trump_win); }
inline void IncrementTrumpOverthrow() { Increment(EPlayerStats::trump_overthrow); }
inline void IncrementAdWatched() { Increment(EPlayerStats::ad_watched); }
inline void IncrementNewLocation() { Increment(EPlayerStats::new_location); }

}  // namespace UserDataManager
