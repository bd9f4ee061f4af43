// One of the 52 cards on the table: its face, glow and movements. A new movement replaces the one under way.
#pragma once

#include "engine/draw/Image.h"
#include "engine/input/Touchable.h"
#include "game/rules/PlayingCard.h"

class Card : public Touchable {
 public:
  static constexpr float kHandScale = 1.2f, kSeatScale = 0.45f;

  explicit Card(PlayingCard value);

  bool IsControl() const override { return _inHand; }
  void SetInHand(bool inHand) { _inHand = inHand; }  // The human's.

  // Shows it at rest: face down, plain and in nobody's hand.
  void Reset(Vec2 position, float scale, int order);

  void SetFace(bool faceUp, float seconds = 0.2f);  // Flips it if that is not the side it shows.
  void SetFaceWithoutAnim(bool faceUp);
  void SetCardGlow(bool glows) { _glow->SetActive(glows); }
  void ChangeColorTo(Color color, float seconds);

  Tweener Move();  // An empty tween that takes the card over.
  void MoveCard(Vec2 destination, float scale);
  void PositionToThrow(int seat, int order);
  void Vibrate(Vec2 home);

  const PlayingCard Value;

 private:
  void ShowSide();

  Ref<Node> _body, _shadow, _glow;  // The body flips, so that the card's own scale stays free for moves.
  Ref<Image> _picture;
  Running _moving, _flipping, _fading, _vibrating;
  bool _isFacesUp = false, _inHand = false;
};
