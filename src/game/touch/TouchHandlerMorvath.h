// The human's throw: it marks the cards that may be played and turns a drag, or a tap in touch-to-throw mode,
// into the choice of one.
#pragma once

#include "game/cards/Card.h"
#include "game/scene/TablePart.h"
#include "game/touch/QuesselNotification.h"

class TouchHandlerMorvath : public TablePart<TouchHandlerMorvath> {
 public:
  TouchHandlerMorvath(Ref<QuesselNotification> banner, Ref<Node> hint);

  Future<PlayingCard> AskForCard(CardList possibleCards);

  bool TouchToThrow = false;  // The stored switch, which the settings apply at the start and when they close.

 private:
  struct Hold {
    Ref<Card> card;
    Vec2 touchedAt, cardAt;
    double since;
    int order;
  };

  void Update() override;

  void MarkCards();
  void ShowFirstThrowHint();
  void PickUp(Card& card);
  void Release();
  bool IsThrow(const Hold& hold) const;

  Ref<QuesselNotification> _banner;
  Ref<Node> _hint;
  CardList _possibleCards;  // Empty unless the human is asked.
  Future<PlayingCard> _choice;
  std::optional<Hold> _hold;
};

void BuildTouchControls(Node& world);  // After the deck.

inline constexpr char kFirstThrowKey[] = "morvathfirstthrow";  // 1 once the hint is no longer due.
