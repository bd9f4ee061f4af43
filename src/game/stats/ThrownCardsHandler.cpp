/*
 * Adds the latest card's feats to the player's statistics and, once the deck is played out,
 * signals the history.
 */
#include "game/stats/ThrownCardsHandler.h"

#include "game/stats/TrickFeats.h"
#include "player/profile/UserDataManager.h"

void ThrownCardsHandler::CountFeats(const GameState& game, int leader) {
  for (EPlayerStats feat : FeatsOfLastCard(game.played, leader)) UserDataManager::Increment(feat);
  if (game.played.size() == kDeckSize) OnHistoryViewUsed.Raise();
}
