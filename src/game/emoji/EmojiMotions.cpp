/*
 * Animates an emoji's picture by queuing tweens: PlayEmojiMotion looks the name up in a table and
 * hands the matching function the picture's node and a tweener. Where a motion needs a starting
 * pose it is set directly on the node, and the steps are then chained; tweens between two calls of
 * Then run together. Several motions begin with Pop, which ends in Then, so whatever they add
 * waits for the pop.
 */
#include "game/emoji/EmojiMotions.h"

#include "engine/scene/Component.h"

namespace {

void Pop(Node& node, Tweener& tween) {
  node.SetScale(0.4f);
  tween.ScaleTo(1, 0.4f).With(Ease::OutBack).Then();
}

// Takes 2.2 seconds: 0.4 for the pop and three beats of 0.25 + 0.35.
void Pulse(Node& node, Tweener& tween) {
  Pop(node, tween);
  for (int beat = 0; beat < 3; ++beat) tween.ScaleTo(1.25f, 0.25f).Then().ScaleTo(1, 0.35f).Then();
}

void Sway(Node&, Tweener& tween) { tween.PunchRotation(28, 3, 5); }

void Swagger(Node& node, Tweener& tween) {
  Pop(node, tween);
  // The closing 0 brings the picture upright again after the last tilt of -14.
  for (float tilt : {14, -14, 14, -14, 0}) tween.RotateTo(tilt, 0.5f).With(Ease::InOutSine).Then();
}

void Laugh(Node& node, Tweener& tween) {
  Pop(node, tween);
  tween.JumpTo({}, 14, 8, 2.6f).With(Ease::Linear).PunchRotation(22, 2.6f, 8);
}

void Sob(Node& node, Tweener& tween) {
  Pop(node, tween);
  for (int sob = 0; sob < 4; ++sob) {
    tween.ScaleTo({0.92f, 1.1f}, 0.45f).Then().ScaleTo({1.1f, 0.88f}, 0.15f).Then();
  }
  // The last sob ends squashed at {1.1, 0.88}, so the shape has to be restored.
  tween.ScaleTo(1, 0.3f);
}

void Splat(Node& node, Tweener& tween) {
  node.SetScale(0.5f);
  tween.ScaleTo({1.35f, 1.1f}, 0.2f).With(Ease::OutBack).Then().Delay(0.5f);
  tween.MoveYTo(-18, 2.2f).With(Ease::InOutSine).ScaleTo({1.1f, 1.25f}, 2.2f);
}

void Wobble(Node& node, Tweener& tween) {
  node.SetScale({1.5f, 0.5f});
  tween.ScaleTo(1, 1.4f).With(Ease::OutElastic);
}

void Punch(Node&, Tweener& tween) {
  for (int jab = 0; jab < 3; ++jab) {
    tween.MoveTo({-34, -24}, 0.3f).ScaleTo(0.9f, 0.3f).RotateTo(-35, 0.3f).Then();
    tween.MoveTo({6, 4}, 0.1f).With(Ease::InQuad).ScaleTo(1.2f, 0.1f).Then().Shake({5, 5}, 0.25f).Then();
  }
}

void Blast(Node& node, Tweener& tween) {
  node.SetScale(0.4f);
  tween.ScaleTo(1.6f, 0.25f).With(Ease::OutBack).Then().Shake({9, 6}, 1, 10).Then().ScaleTo(1, 1.2f);
}

void Twinkle(Node& node, Tweener& tween) {
  node.SetScale(0.2f);
  // The turn outlasts the growth, 1.6 seconds against 0.9, and the punch waits for both.
  tween.ScaleTo(1.3f, 0.9f).With(Ease::OutElastic).RotateTo(360, 1.6f).Then().PunchScale(0.2f, 1.4f);
}

void Settle(Node& node, Tweener& tween) {
  node.SetPosition({0, 40});
  tween.MoveYTo(0, 0.9f).With(Ease::OutBounce).Then().PunchRotation(10, 1.6f);
}

struct Motion {
  std::string_view name;
  void (*play)(Node&, Tweener&);
};

constexpr Motion kMotions[] = {{"pulse", Pulse}, {"sway", Sway},       {"swagger", Swagger}, {"laugh", Laugh},
                               {"sob", Sob},     {"splat", Splat},     {"wobble", Wobble},   {"punch", Punch},
                               {"blast", Blast}, {"twinkle", Twinkle}, {"settle", Settle}};

}  // namespace

void PlayEmojiMotion(std::string_view name, Component& picture) {
  Tweener tween = picture.Tween();
  for (const Motion& motion : kMotions) {
    if (motion.name == name) return motion.play(picture.GetNode(), tween);
  }
  Pop(picture.GetNode(), tween);
}
