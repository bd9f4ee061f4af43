/*
 * Drives the bids and then the tricks by awaiting the player on turn, writing the answer into the
 * shared GameState and animating the cards to match. The field game.turn is the thread through it
 * all: it names the seat to ask next, and together with the length of the trick it also tells who
 * led. TakeBids must finish before PlayTricks, which repeats PlayCard until the deck is used up
 * and calls GatherTrick on each fourth card. State changes are grouped just ahead of a save, so
 * that a resumed game continues with the right seat.
 */
#include "game/conductor/TurnHandlerMorvath.h"

#include "core/log/PrintLog.h"
#include "game/bots/HandPredictorMorvath.h"
#include "game/cards/CardManagerMorvath.h"
#include "game/cards/SuitBurst.h"
#include "game/cards/TableLayout.h"
#include "game/rules/Trick.h"
#include "game/save/SaveStateHandlerMorvath.h"
#include "game/seats/PlayersManagerMorvath.h"
#include "game/stats/ThrownCardsHandler.h"
#include "game/touch/PlayOptions.h"
#include "player/profile/UserDataManager.h"
#include "ui/audio/MainAudioManager.h"

namespace {

constexpr Color kLosingCardDimColor = Color::Hex(0xa0a0a0);
constexpr float kGatherTime = 0.4f;

CardManagerMorvath& Deck() { return CardManagerMorvath::GetInstance(); }
PlayersManagerMorvath& Seats() { return PlayersManagerMorvath::GetInstance(); }
void Save() { SaveStateHandlerMorvath::GetInstance().SaveMorvathGame(); }

void PlayCardSwap(bool overlap) {
  if (auto* audio = MainAudioManager::GetInstance()) audio->PlaySound(SoundToPlayEnum::CardSwap, overlap);
}

// Led by the seat on turn: the round's first bidder, or on a resume the first seat still to bid.
PerSeat<int> PredictDeal(const GameState& game) {
  PerSeat<CardList> hands;
  for (int seat = 0; seat < kSeatCount; ++seat) hands[seat] = game.seats[seat].hand;
  return PredictTricks(hands, game.turn, IsAutoPlayOn());
}

void DimLosingCards(CardSpan trick) {
  for (PlayingCard card : trick) {
    // The winner is worked out afresh after each throw, so a card that was winning is dimmed once
    // it is beaten. An empty trick skips the loop, and WinningCard is not asked about it.
    Deck().CardOf(card).ChangeColorTo(card == WinningCard(trick) ? kWhite : kLosingCardDimColor, 0.5f);
  }
}

void FlyToBadge(Card& card, const PlayerMorvath& winner) {
  Node& node = card.GetNode();
  card.SetCardGlow(false);
  // Takes 0.4 s to fly and shrink to a third, then about 0.13 s to vanish; GatherTrick waits for
  // the same sum. The card is captured by reference and must outlive the animation.
  card.Move()
      .MoveTo(node.PositionFor(winner.Badge().CanvasPosition()), kGatherTime)
      .ScaleTo(node.Scale() / 3, kGatherTime)
      .Then()
      .ScaleTo(0, kGatherTime / 3)
      .OnComplete([&card] { card.SetActive(false); });
}

}  // namespace

Sequence TurnHandlerMorvath::TakeBids() {
  GameState& game = CurrentGame();
  // Made once for the whole loop, since no hand changes while bids are taken.
  const PerSeat<int> predicted = PredictDeal(game);
  // Ends when the turn comes round to a seat that has already bid. If seat 2 opens, the bids come
  // from 2, 3, 0 and 1, and the turn is back at 2, which then leads the first trick.
  while (game.seats[game.turn].bid == kNoBid) {
    const int seat = game.turn;
    Seats().SetTurn(seat);
    const int bid = co_await PlayerAt(seat).SayHand(predicted[seat]);
    PrintLog::Log("CurrentPlayerTurn proceed to say hand: {}", seat);
    game.seats[seat].bid = bid;
    game.turn = SeatAfter(seat);
    if (seat == kHumanSeat && bid == kMaxHumanBid) UserDataManager::Increment(EPlayerStats::bet_8_hand);
    // The bid and the moved turn are saved together, so a resume asks the next seat and not the
    // same one twice.
    Save();
  }
  PrintLog::Warning("All player said bid. delay and start throw cards");
  Seats().ClearTurn();
  co_await Seconds(1);
  game.biddingClosed = true;
  Save();
}

Sequence TurnHandlerMorvath::PlayTricks() {
  GameState& game = CurrentGame();
  while (game.played.size() < kDeckSize) {
    co_await PlayCard();
    game.turn = SeatAfter(game.turn);
    // The turn is already one past the last thrower, so stepping back by the trick's length finds
    // the leader. If seats 3 and 0 have thrown, the turn is 1, and two steps back is seat 3. It
    // must be read before GatherTrick gives the turn to the winner.
    const int leader = SeatAfter(game.turn, -std::ssize(game.trick));
    const bool complete = game.trick.size() == kSeatCount;
    if (complete) co_await GatherTrick(leader);

    // Counted while the trick is still full, and only then is the trick cleared, so the save below
    // stores an empty table with the winner on turn.
    ThrownCardsHandler::GetInstance().CountFeats(game, leader);
    if (complete) game.trick.clear();
    Save();
    if (complete) co_await Seconds(0.5);
  }
}

Sequence TurnHandlerMorvath::PlayCard() {
  GameState& game = CurrentGame();
  PrintLog::Warning("ThrowCardInTurn called for player: {}", game.turn);
  Seats().SetTurn(game.turn);
  const PlayingCard value = co_await PlayerAt(game.turn).ChooseCard();

  SeatState& seat = game.seats[game.turn];
  std::erase(seat.hand, value);
  seat.lastThrown = value;
  seat.hasThrown = true;
  game.played.push_back(value);
  game.trick.push_back(value);
  ThrownCardsHandler::GetInstance().OnCardThrown.Raise(value);

  Card& card = Deck().TakeFromSeat(value, game.turn);
  // The card is already in the trick, so the orders run from 21 to 24 and each card lies over
  // those thrown before it.
  card.PositionToThrow(game.turn, TableLayout::kTrickOrder + std::ssize(game.trick));
  PlayCardSwap(true);
  if (game.turn == kHumanSeat) Deck().RearrangePlayerCard();
  co_await Seconds(0.3);
  if (DeservesBurst(game.trick)) {
    PlaySuitBurst(*card.GetNode().Parent(), TableLayout::ThrowSpot(game.turn), value.Type());
  }
  co_await Seconds(0.3);
  DimLosingCards(game.trick);
}

// Gives the trick and the turn to its winner.
Sequence TurnHandlerMorvath::GatherTrick(int leader) {
  GameState& game = CurrentGame();
  PrintLog::Log("4 cards thrown");
  PlayerMorvath& winner = PlayerAt(WinningSeat(game.trick, leader));
  Card& best = Deck().CardOf(WinningCard(game.trick));
  Seats().SetTurn(winner.Id);
  best.GetNode().SetOrder(TableLayout::kWinnerOrder);
  best.SetCardGlow(true);
  co_await Seconds(0.8);

  for (PlayingCard card : game.trick)
    Deck().CardOf(card).Move().MoveTo(best.GetNode().Position(), kGatherTime);
  // Shorter than the 0.4 s move, so the flight to the badge begins before the cards have fully
  // met.
  co_await Seconds(0.3);

  PlayCardSwap(false);
  for (PlayingCard card : game.trick) FlyToBadge(Deck().CardOf(card), winner);
  co_await Seconds(kGatherTime + kGatherTime / 3);

  // Changed only after the last wait here. No other wait lies between this and the save in
  // PlayTricks, so the trick count, the turn and the cleared trick are stored together.
  ++game.seats[winner.Id].tricks;
  game.turn = winner.Id;
  winner.ShowTrickWon();
}

void TurnHandlerMorvath::RestoreTrick() {
  const GameState& game = CurrentGame();
  const int count = std::ssize(game.trick);
  for (int i = 0; i < count; ++i) {
    // Counts back from the seat on turn, as PlayTricks does. With turn 1 and two cards, the first
    // card belongs to seat 3 and the second to seat 0.
    const int seat = SeatAfter(game.turn, i - count);
    Deck().TakeFromSeat(game.trick[i], seat).PositionToThrow(seat, TableLayout::kTrickOrder + i);
  }
  DimLosingCards(game.trick);
}
