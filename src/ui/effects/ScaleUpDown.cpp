/*
 * Loops tweens around the scale and height recorded in Awake. OnDisable stops them and puts both
 * back, so that the next OnEnable starts from rest.
 */
#include "ui/effects/ScaleUpDown.h"

namespace {
constexpr float kRestSeconds = 0.5f;
}  // namespace

void ScaleUpDown::Awake() {
  _initScale = GetNode().Scale();
  _initYPos = GetNode().Position().y;
}

void ScaleUpDown::OnEnable() {
  if (Scale) Pulse();
  if (AnimateUpDown) Bob();
}

void ScaleUpDown::OnDisable() {
  Node& node = GetNode();
  node.KillTweens();
  node.SetScale(_initScale).SetPosition({node.Position().x, _initYPos});
}

void ScaleUpDown::Pulse() {
  const float swing = MaxScalePercentage / 100;
  Tweener pulse = Tween().Loop();
  // By default the pulse goes to 1.2, 0.8 and 1 times the first scale. With a bob it leaves out
  // the growth, so that both loops last two ScaleTime and one wait.
  if (!AnimateUpDown) pulse.ScaleTo(_initScale * (1 + swing), ScaleTime).Then();
  pulse.ScaleTo(_initScale * (1 - swing), ScaleTime).Then().ScaleTo(_initScale, ScaleTime);
  pulse.Delay(AnimateUpDown ? WaitTimeForUpDown : kRestSeconds);
}

void ScaleUpDown::Bob() {
  Tweener bob = Tween().Loop();
  bob.MoveYTo(_initYPos - HeightToMove, ScaleTime).With(ease).Then();
  bob.MoveYTo(_initYPos, ScaleTime).With(ease).Delay(WaitTimeForUpDown);
}
