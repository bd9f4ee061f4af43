/*
 * Builds a card from a body with shadow, glow and picture, and animates it through separate
 * handles: the node moves, the body flips, the picture changes tint. A card can therefore flip
 * while it flies. Reset stops all of these and puts the card at rest. Throws and other flights
 * start from Move, which ends a shake first, while the shake itself has its own handle.
 */
#include "game/cards/Card.h"

#include <fmt/core.h>

#include "engine/draw/Box.h"
#include "game/cards/TableLayout.h"
#include "game/rules/Constant.h"
#include "ui/audio/HapticFeedbackController.h"
#include "ui/audio/MainAudioManager.h"

namespace {

constexpr Vec2 kSize{95 / 60.f, 400 / 180.f};
constexpr BoxStyle kShadow{kClear, 0.13f, {}, 0, {kBlack.WithAlpha(0.35f), 0.1f, {0, -0.03f}}};

Sprite FrontOf(PlayingCard card, int design) { return fmt::format("Images/cards/{}/{}", design, card.Index); }
Sprite BackOf(int design) { return fmt::format("Images/CardsBack/{}", design); }

// A stored design that the game does not have must not leave the cards invisible.
Sprite OrDefault(Sprite chosen, Sprite fallback) {
  return chosen == fallback || Image::Exists(chosen) ? chosen : fallback;
}

}  // namespace

Card::Card(PlayingCard value) : Value(value) {
  GetNode().SetName(fmt::format("Card_{}_{}", value.CardNum(), SuitName(value.Type()))).SetSize(kSize);
  _body = GetNode().Add("Body");
  _shadow = _body->Add("Shadow", {}, kSize * 0.98f).Attach<Box>(kShadow).GetNode();
  _glow = _body->Add("glow", {}, kSize * Vec2{1.3f, 1.22f});
  _glow->Attach<Image>("Images/CardsBack/Card-Glow", Image::Fit::Stretch);
  _picture = _body->Add("Face", {}, kSize).Attach<Image>("", Image::Fit::Stretch);
}

void Card::Reset(Vec2 position, float scale, int order) {
  // A tween left running would go on changing what is set below. The flip is stopped in
  // SetFaceWithoutAnim.
  for (Running* animation : {&_moving, &_fading, &_vibrating}) animation->Stop();
  GetNode().SetPosition(position).SetScale(scale).SetRotation(0).SetAlpha(1).SetOrder(order).SetActive(true);
  _picture->SetTint(kWhite);
  SetFaceWithoutAnim(false);
  SetCardGlow(false);
  SetInHand(false);
}

void Card::SetFace(bool faceUp, float seconds) {
  // The new side is recorded at once, though the picture changes halfway, when the body has no
  // width.
  if (std::exchange(_isFacesUp, faceUp) == faceUp) return;
  _flipping = Tween(_body).ScaleTo({0, 1}, seconds / 2).Call([this] { ShowSide(); }).ScaleTo(1, seconds / 2);
}

void Card::SetFaceWithoutAnim(bool faceUp) {
  _isFacesUp = faceUp;
  _flipping.Stop();
  _body->SetScale(1);
  ShowSide();
}

void Card::ShowSide() {
  _picture->SetSprite(_isFacesUp
                          ? OrDefault(FrontOf(Value, Constant::CardFrontSelectedInt()), FrontOf(Value, 0))
                          : OrDefault(BackOf(Constant::CardBackSelectedInt()), BackOf(0)));
  _shadow->SetActive(_isFacesUp);  // Under a stack, the shadows would add up to black.
}

void Card::ChangeColorTo(Color color, float seconds) { _fading = Tween(_picture).TintTo(color, seconds); }

Tweener Card::Move() {
  // The shake also sets x and would pull the card back towards its old home.
  _vibrating.Stop();
  Tweener move = Tween();
  _moving = move;
  return move;
}

void Card::MoveCard(Vec2 destination, float scale) {
  Move().MoveTo(destination, 0.8f).With(Ease::OutCubic).ScaleTo(scale, 0.8f).With(Ease::OutCubic);
}

void Card::PositionToThrow(int seat, int order) {
  GetNode().SetOrder(order).SetRotation(0);
  SetInHand(false);
  SetCardGlow(false);
  // Turns up a bot's card; one of the human's that is already face up stays as it is.
  SetFace(true);
  Move().JumpTo(TableLayout::ThrowSpot(seat), 1, 1, 0.45f).ScaleTo(0.98f, 0.2f).OnComplete([] {
    if (auto* haptics = HapticFeedbackController::GetInstance()) haptics->PlayCardThrowHaptic();
  });
  if (auto* audio = MainAudioManager::GetInstance()) audio->PlaySound(SoundToPlayEnum::CardSpread, true);
}

void Card::Vibrate(Vec2 home) {
  if (_vibrating.IsRunning()) return;
  Tweener shake = Tween().OnRealTime();
  // Six swings of 0.08 s and a return of 0.04 s take 0.52 s. They are measured from home, not from
  // the current place, so the card ends there.
  for (int swing = 0; swing < 3; ++swing) {
    for (const float reach : {0.35f, -0.35f}) shake.MoveXTo(home.x + reach, 0.08f).With(Ease::Linear).Then();
  }
  _vibrating = shake.MoveXTo(home.x, 0.04f);
}
