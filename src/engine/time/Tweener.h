// Builds a tween, which Component::Tween has already scheduled. Steps run together until a Then:
//
//   Tween(card).MoveTo(spot, 0.4f).With(Ease::OutBack).FadeTo(1, 0.2f).Then().ScaleTo(0, 0.1f);
//
// A step reads its start value when it begins. A tween runs on scaled time unless told otherwise. Await it
// to wait for its end, or keep it as a Running to stop it; stopping a sequence stops the tween it awaits.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/time/Ease.h"
#include "engine/time/Sequence.h"
#include "platform/Geometry.h"

class TweenJob;

class Tweener {
 public:
  static constexpr int kForever = -1;

  explicit Tweener(std::shared_ptr<TweenJob> job) : _job(std::move(job)) {}

  // Positions are the target's own; Node::PositionFor converts a point of the canvas.
  Tweener& MoveTo(Vec2 position, float seconds);
  Tweener& MoveXTo(float x, float seconds);
  Tweener& MoveYTo(float y, float seconds);
  Tweener& JumpTo(Vec2 position, float height, int jumps, float seconds);
  Tweener& MoveThrough(std::vector<Vec2> points, float seconds);  // On a Catmull-Rom curve.
  Tweener& ScaleTo(Vec2 scale, float seconds);
  Tweener& ScaleTo(float scale, float seconds) { return ScaleTo(Vec2{scale, scale}, seconds); }
  Tweener& ResizeTo(Vec2 size, float seconds);
  Tweener& RotateTo(float degrees, float seconds);  // Through the whole angle, not the shortest way.
  Tweener& FadeTo(float alpha, float seconds);
  Tweener& TintTo(Color color, float seconds);  // The target's Graphic.
  Tweener& FillTo(float amount, float seconds);

  // These swing out and come back to where they began.
  Tweener& PunchScale(float amount, float seconds, int swings = 3);
  Tweener& PunchRotation(float degrees, float seconds, int swings = 3);
  Tweener& Shake(Vec2 reach, float seconds, int swings = 6);

  // Counts any number.
  Tweener& Value(float from, float to, float seconds, std::function<void(float)> apply);

  Tweener& With(Ease ease);  // For the step before.
  Tweener& Then();
  Tweener& Delay(float seconds);                // After the steps so far; later ones follow it.
  Tweener& Call(std::function<void()> action);  // Once the steps so far are done.

  Tweener& OnRealTime();
  Tweener& WhileActive();               // Deactivating the owner stops it.
  Tweener& Loop(int times = kForever);  // Each round starts from the values that the first one found.
  Tweener& Yoyo(int times = kForever);  // Every other round runs backwards.
  Tweener& OnComplete(std::function<void()> action);  // Not when it is stopped.

  operator Running() const;

  struct Awaiter {
    bool await_ready() const;
    void await_suspend(std::coroutine_handle<> waiting) const;
    void await_resume() const {}
    std::shared_ptr<TweenJob> job;
  };
  Awaiter operator co_await() const;

 private:
  std::shared_ptr<TweenJob> _job;
};
