/*
 * Finds a trick's winner by letting each card in playing order challenge the best so far, then
 * counts seats from the leader.
 */
#include "game/rules/Trick.h"

#include "game/rules/CardQueries.h"
#include "game/rules/Seats.h"

PlayingCard WinningCard(CardSpan trick) {
  PlayingCard winner = trick.front();
  for (PlayingCard card : trick) {
    if (IsCurrentCardLarger(winner, card)) winner = card;
  }
  return winner;
}

int WinningSeat(CardSpan trick, int leader) {
  return SeatAfter(leader, *GetIndexInList(trick, WinningCard(trick)));
}
