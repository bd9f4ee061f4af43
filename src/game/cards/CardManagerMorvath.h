// The deck: it owns the 52 cards, shuffles and deals them, and lays out the human's hand. A bot's cards lie
// unseen behind its portrait.
#pragma once

#include "game/cards/Card.h"
#include "game/scene/TablePart.h"

class CardManagerMorvath : public TablePart<CardManagerMorvath> {
 public:
  explicit CardManagerMorvath(Node& world);

  Card& CardOf(PlayingCard card) const { return *_cards[card.Index]; }

  // Clears the round in the game's state and fills the hands at once; the rest is show.
  Sequence SpreadCard();
  void ForgetFirstGameDecks() { _redistributeCalled = true; }

  void RestoreHand();
  void RearrangePlayerCard();
  Vec2 SlotOf(PlayingCard card) const;  // In the human's hand.

  Card& TakeFromSeat(PlayingCard card, int seat);  // Ready to be thrown.

 private:
  CardList NextDeck() const;
  void FlyToBot(Card& card, int seat);
  void FlyToHuman(Card& card, int slot);

  std::vector<Ref<Card>> _cards;
  bool _redistributeCalled = false;
};
