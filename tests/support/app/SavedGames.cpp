/*
 * Builds a save state without running the app. The sketch's hands, bids and earlier scores are
 * written into plain fields, then bots play the wanted number of cards one by one, each seeing the
 * state the last one left. A scored round gets its totals at the end, because they depend on the
 * tricks taken on the way.
 */
#include "support/app/SavedGames.h"

#include "game/bots/BotLogic.h"
#include "game/rules/CardQueries.h"
#include "game/rules/Deck.h"
#include "game/rules/Score.h"
#include "game/rules/Trick.h"

namespace {

void PlayOneCard(SaveStateMorvath& game) {
  PlayerStateMorvath& player = game.PlayerList[game.PlayerTurn];
  CardList hand = CardsOfIndexes(player.cardList), trick = CardsOfIndexes(game.CurrentThrownCards);
  SortPlayerCard(hand);
  trick.push_back(ChooseBotCard(hand, trick, CardsOfIndexes(game.AllthrownCardlist)));
  std::erase(player.cardList, trick.back().Index);
  game.AllthrownCardlist.push_back(trick.back().Index);
  game.PlayerTurn = SeatAfter(game.PlayerTurn);
  if (trick.size() == kSeatCount) {
    // After the last card of a trick the turn has come round to the seat that led it, which
    // WinningSeat needs to tell whose card won. The winner then leads the next trick.
    game.PlayerTurn = WinningSeat(trick, game.PlayerTurn);
    ++game.PlayerList[game.PlayerTurn].ScoreHand;
    trick.clear();
  }
  game.CurrentThrownCards = IndexesOfCards(trick);
}

}  // namespace

PerSeat<CardList> OneSuitEach() {
  PerSeat<CardList> hands;
  for (PlayingCard card : NewDeck()) hands[static_cast<int>(card.Type())].push_back(card);
  return hands;
}

SaveStateMorvath MakeSavedGame(const GameSketch& sketch) {
  SaveStateMorvath game{.GameRound = sketch.round, .EntryFee = sketch.stake};
  game.PlayerTurn = FirstBidderOf(sketch.round);
  for (int seat = 0; seat < kSeatCount; ++seat) {
    game.PlayerList.push_back({.Index = seat,
                               .BotProfileIndex = seat,
                               .Hand = sketch.bids[seat],
                               .cardList = IndexesOfCards(sketch.hands[seat]),
                               .SaidHand = sketch.bids[seat] > 0});
    // The turn moves one seat for each bid made. The bids should therefore be filled from the
    // first bidder on: two of them leave the turn with the third bidder.
    if (sketch.bids[seat] > 0) game.PlayerTurn = SeatAfter(game.PlayerTurn);
  }
  for (int round = 1; round < sketch.round; ++round)
    game.TotalScores.insert(game.TotalScores.end(), {4, 3, 2, 1});
  for (int card = 0; card < sketch.cardsPlayed; ++card) PlayOneCard(game);
  game.AllPlayerSaidTheirHandPoints = sketch.cardsPlayed > 0;
  game.NewRoundStarting = sketch.scored;
  if (sketch.scored) {
    for (const auto& player : game.PlayerList) {
      game.TotalScores.push_back(RoundScore(player.Hand, player.ScoreHand).ToFloat());
    }
  }
  return game;
}
