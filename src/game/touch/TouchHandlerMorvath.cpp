/*
 * Turns presses on the human's cards into one chosen card. AskForCard stores the permitted cards
 * and hands out a future; a press starts a hold, Update moves the held card, and Release either
 * sends it back to its slot or empties the list and sets the future. The list doubles as the
 * state: while it is empty, presses do nothing.
 */
#include "game/touch/TouchHandlerMorvath.h"

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/time/Time.h"
#include "game/cards/CardManagerMorvath.h"
#include "game/cards/TableLayout.h"
#include "game/conductor/GameManagerMorvath.h"
#include "game/rules/CardQueries.h"
#include "game/rules/Deck.h"
#include "game/seats/PlayersManagerMorvath.h"
#include "game/touch/PlayOptions.h"
#include "player/profile/Profile.h"
#include "ui/audio/HapticFeedbackController.h"
#include "ui/audio/MainAudioManager.h"

namespace {

constexpr double kMinHoldTime = 0.05;
constexpr Color kBarredTint = Color::Hex(0xa0a0a0);
constexpr int kHintedCard = 7;

CardManagerMorvath& Deck() { return CardManagerMorvath::GetInstance(); }
Vec2 PointerFor(const Card& card) { return card.GetNode().PositionFor(Input::Position()); }

}  // namespace

TouchHandlerMorvath::TouchHandlerMorvath(Ref<QuesselNotification> banner, Ref<Node> hint)
    : _banner(banner), _hint(hint) {
  for (PlayingCard value : NewDeck()) {
    Card& card = Deck().CardOf(value);
    Listen(card.OnPressed, [this, &card] { PickUp(card); });
  }
  // A hold still open when focus returns is ended at once and judged by where the pointer is then.
  Listen(Engine::Get().OnFocusChanged, [this](bool focused) {
    if (focused && _hold) Release();
  });
  // Barred cards are placed relative to their slots, so a resize during the human's turn means
  // placing them again.
  Listen(PlayersManagerMorvath::GetInstance().OnResized, [this] {
    if (!_possibleCards.empty()) MarkCards();
  });
}

Future<PlayingCard> TouchHandlerMorvath::AskForCard(CardList possibleCards) {
  _possibleCards = std::move(possibleCards);
  _banner->SetNotificationMessage("Your turn to Throw");
  MarkCards();
  ShowFirstThrowHint();
  return _choice = {};
}

void TouchHandlerMorvath::MarkCards() {
  for (PlayingCard value : CurrentGame().Human().hand) {
    Card& card = Deck().CardOf(value);
    const bool possible = CheckCardInList(_possibleCards, value);
    card.SetCardGlow(possible);
    if (possible) continue;
    card.MoveCard(Deck().SlotOf(value) + Vec2{0, Constant::CardYOffsetForInvalidCard}, 0.95f);
    card.ChangeColorTo(kBarredTint, 0.15f);
  }
}

void TouchHandlerMorvath::ShowFirstThrowHint() {
  // Index 7 needs at least eight permitted cards. With seven or fewer the preference stays unset,
  // so a later turn can still show the hint.
  if (Prefs::GetInt(kFirstThrowKey) != 0 || IsTouchToThrowOn() || std::ssize(_possibleCards) <= kHintedCard ||
      Profile::GetPlayerTotalStats(EPlayerStats::games_started) > 1) {
    return;
  }
  Prefs::SetInt(kFirstThrowKey, 1);
  _hint->SetPosition(Deck().SlotOf(_possibleCards[kHintedCard])).SetActive(true);
}

void TouchHandlerMorvath::PickUp(Card& card) {
  if (_possibleCards.empty() || !GameManagerMorvath::GetInstance().IsPlayingGame) return;
  if (auto* audio = MainAudioManager::GetInstance()) audio->PlayClickSound();
  if (CheckCardInList(_possibleCards, card.Value)) {
    Node& node = card.GetNode();
    // The order is saved before the next statement raises the card, so that Release can restore
    // it.
    _hold = Hold{card, PointerFor(card), node.Position(), Time::Now(), node.Order()};
    node.SetOrder(TableLayout::kHeldOrder);
    card.Move();
  } else if (card.IsControl()) {
    if (auto* haptics = HapticFeedbackController::GetInstance()) haptics->PlayHapticForInvalidCard();
    card.Vibrate(Deck().SlotOf(card.Value));
  }
}

void TouchHandlerMorvath::Update() {
  if (!_hold) return;
  if (!Input::IsHeld()) return Release();
  if (TouchToThrow) return;
  Card& card = *_hold->card;
  // The card keeps its offset from the finger: a card at (100, 0) touched at (110, 5) moves to
  // (120, 40) when the pointer reaches (130, 45).
  card.GetNode().SetPosition(_hold->cardAt + PointerFor(card) - _hold->touchedAt).SetAlpha(0.7f);
}

void TouchHandlerMorvath::Release() {
  // The hold is emptied first, so Update no longer moves a card that is on its way back or thrown.
  const Hold hold = *std::exchange(_hold, std::nullopt);
  Card& card = *hold.card;
  card.GetNode().SetOrder(hold.order).SetAlpha(1);
  if (!IsThrow(hold)) return card.MoveCard(Deck().SlotOf(card.Value), Card::kHandScale);
  // The list is emptied before the future is set, so that a new request made in answer to the
  // choice would keep its own list.
  _possibleCards.clear();
  _banner->CloseNotification();
  _hint->SetActive(false);
  _choice.Set(card.Value);
}

bool TouchHandlerMorvath::IsThrow(const Hold& hold) const {
  // In tap mode the finger must still be over the same card when it lifts; sliding off cancels the
  // throw.
  if (TouchToThrow) return Input::HitTest(Input::Position()) == hold.card.Get();
  const Vec2 drag = PointerFor(*hold.card) - hold.touchedAt;
  // With a half height of 5, the drag must be longer than 0.5, point upwards and last more than
  // 0.05 seconds.
  const float dragDistance = 0.1f * PlayersManagerMorvath::GetInstance().HalfExtent().y;
  return Time::Now() - hold.since > kMinHoldTime && drag.Length() > dragDistance && drag.y > 0;
}
