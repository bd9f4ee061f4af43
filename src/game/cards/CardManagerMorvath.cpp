/*
 * Deals a round and keeps the cards on screen in step with the hands in the game's state.
 * SpreadCard gathers the deck, writes the hands into the state, flies the cards out one by one and
 * ends by laying out the human's hand. Slots come from a card's index in that hand, so
 * RearrangePlayerCard has to run after the hand changes for the gaps to close. TakeFromSeat and
 * the resize listener rely on IsControl to tell the cards laid out.
 */
#include "game/cards/CardManagerMorvath.h"

#include "game/cards/TableLayout.h"
#include "game/rules/CardQueries.h"
#include "game/rules/Deck.h"
#include "game/seats/PlayersManagerMorvath.h"
#include "platform/Random.h"
#include "player/profile/Profile.h"
#include "ui/audio/MainAudioManager.h"

namespace {

constexpr float kCardMoveTime = 0.4f;

Vec2 HalfExtent() { return PlayersManagerMorvath::GetInstance().HalfExtent(); }

void StartRound(GameState& game, CardSpan deck) {
  const PerSeat<CardList> hands = DealHands(deck, game.round);
  for (int seat = 0; seat < kSeatCount; ++seat) {
    game.seats[seat].hand = hands[seat];
    game.seats[seat].bid = kNoBid;
    game.seats[seat].tricks = 0;
  }
  SortCardListIndex(game.seats[kHumanSeat].hand);
  game.played.clear();
  game.biddingClosed = false;
  game.turn = FirstBidderOf(game.round);
}

}  // namespace

CardManagerMorvath::CardManagerMorvath(Node& world) {
  // CardOf looks cards up by Index, so they must be made in index order.
  for (PlayingCard card : NewDeck()) _cards.push_back(world.Add("Card").SetActive(false).Attach<Card>(card));
  Listen(PlayersManagerMorvath::GetInstance().OnResized, [this] {
    // A deal lays the hand out when it ends.
    const CardList& hand = CurrentGame().Human().hand;
    // Reset clears the mark that IsControl reads, so a resize during the deal does not cut the
    // flights short.
    if (!hand.empty() && CardOf(hand.front()).IsControl()) RearrangePlayerCard();
  });
}

CardList CardManagerMorvath::NextDeck() const {
  const GameState& game = CurrentGame();
  if (UsesFirstGameDeck(Profile::GetPlayerTotalStats(EPlayerStats::games_completed),
                        Profile::GetPlayerTotalStats(EPlayerStats::games_started), _redistributeCalled)) {
    return FirstGameDeck(game.round);
  }
  CardList deck = game.played;
  // The cards played and those still held must make up the full deck, as SpreadCard deals
  // kDeckSize cards from it.
  for (const SeatState& seat : game.seats) deck.insert(deck.end(), seat.hand.begin(), seat.hand.end());
  ShuffleTheDeck(deck);
  return deck;
}

Sequence CardManagerMorvath::SpreadCard() {
  GameState& game = CurrentGame();
  // Must come before StartRound, which overwrites the hands and clears the played cards that the
  // deck is gathered from.
  const CardList deck = NextDeck();
  StartRound(game, deck);
  PlayersManagerMorvath::GetInstance().ShowSeats();
  const Vec2 stack = TableLayout::DeckPosition(DealerOf(game.round), HalfExtent());
  // The first card dealt gets the highest order and so lies on top of the stack.
  for (int i = 0; i < kDeckSize; ++i) CardOf(deck[i]).Reset(stack, 1, kDeckSize - i);
  co_await Seconds(0.3);

  for (int i = 0; i < kDeckSize; ++i) {
    co_await Seconds(0.05);
    const int receiver = ReceiverOf(i, game.round);
    if (receiver == kHumanSeat) {
      // Cards 0 to 3 of the deck belong to slot 0, and cards 48 to 51 to slot 12.
      FlyToHuman(CardOf(deck[i]), i / kSeatCount);
    } else {
      FlyToBot(CardOf(deck[i]), receiver);
    }
    auto* audio = MainAudioManager::GetInstance();
    if (audio && i % 2 == 1) audio->PlaySound(SoundToPlayEnum::CardSpread, true);
  }
  // The last flight and flip need 0.9 s; laying the hand out sooner would break into them.
  co_await Seconds(1.5);
  RearrangePlayerCard();
}

void CardManagerMorvath::FlyToBot(Card& card, int seat) {
  const Vec2 offset{Random::Range(-0.2f, 0.2f), Random::Range(-0.2f, 0.2f)};
  card.GetNode().SetOrder(TableLayout::kFlyingOrder);
  card.Move()
      .MoveTo(PlayerAt(seat).GetNode().Position() + offset, kCardMoveTime)
      .RotateTo(180, kCardMoveTime)
      .ScaleTo(Card::kSeatScale, kCardMoveTime)
      .OnComplete([&card] { card.SetActive(false); });
}

void CardManagerMorvath::FlyToHuman(Card& card, int slot) {
  constexpr Vec2 kEdge{0.2f, 0};  // Half a card is wider than the row's own right margin.
  card.GetNode().SetOrder(TableLayout::kDealtOrder + slot);
  card.Move()
      .MoveTo(TableLayout::DealSlot(slot, kTricksPerRound, HalfExtent() - kEdge), kCardMoveTime)
      .ScaleTo(Card::kHandScale, kCardMoveTime)
      .OnComplete([&card] { card.SetFace(true, 0.5f); });
}

void CardManagerMorvath::RestoreHand() {
  for (PlayingCard card : CurrentGame().Human().hand) {
    CardOf(card).Reset(SlotOf(card), Card::kHandScale, 0);
    CardOf(card).SetFace(true);
  }
  RearrangePlayerCard();
}

void CardManagerMorvath::RearrangePlayerCard() {
  int order = 0;
  for (PlayingCard value : CurrentGame().Human().hand) {
    Card& card = CardOf(value);
    card.GetNode().SetOrder(order++);
    card.SetInHand(true);
    card.SetCardGlow(false);
    card.ChangeColorTo(kWhite, 0.15f);
    card.MoveCard(SlotOf(value), Card::kHandScale);
  }
}

Vec2 CardManagerMorvath::SlotOf(PlayingCard card) const {
  const CardList& hand = CurrentGame().Human().hand;
  return TableLayout::HandSlot(GetIndexInList(hand, card).value(), std::ssize(hand), HalfExtent());
}

Card& CardManagerMorvath::TakeFromSeat(PlayingCard value, int seat) {
  Card& card = CardOf(value);
  // A card not laid out is a bot's, hidden since the deal, and Reset shows it at the seat. The
  // human's flies from where it lies.
  if (!card.IsControl()) card.Reset(PlayerAt(seat).GetNode().Position(), Card::kSeatScale, 0);
  return card;
}
