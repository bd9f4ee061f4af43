/*
 * Adds timed steps and settings to one shared TweenJob, and moves nothing itself. Each step stores
 * a function that is called with the node when the step begins; it reads the start value then and
 * returns an Apply, which sets the property for a fraction t of the way. The job's nextStart and
 * length act as a cursor: steps are placed at nextStart, and Then, Delay and Call move it to the
 * end of what is there. The order of the chain therefore decides the timing.
 */
#include "engine/time/Tweener.h"

#include <numbers>
#include <stdexcept>

#include "engine/draw/Graphic.h"
#include "engine/time/Job.h"

namespace {

using Apply = TweenJob::Apply;

// Places a step at nextStart without moving it, so steps added in a row start together. The length
// keeps the latest end: steps of 0.4 and 0.2 seconds from 0 make it 0.4. A negative or NaN
// duration counts as 0.
void AddStep(TweenJob& job, float seconds, std::function<Apply(Node&)> begin) {
  seconds = seconds > 0 ? seconds : 0;
  job.steps.push_back({job.nextStart, seconds, Ease::Default, std::move(begin)});
  job.length = std::max(job.length, job.nextStart + seconds);
}

template <class Target, class T, class Setter>
Apply Blend(Target& target, T from, T to, Setter set) {
  // The target is held by reference, so it must outlive the returned function. std::invoke lets
  // the setter be a member function or a lambda.
  return [&target, from, to, set](float t) { std::invoke(set, target, Lerp(from, to, t)); };
}

// Called from inside a step's begin function, so a node without a Graphic throws when the step
// starts, not when the tween is built.
Graphic& GraphicOf(Node& node) {
  if (auto* graphic = node.Get<Graphic>()) return *graphic;
  throw std::logic_error(node.Name() + " has no graphic to tween");
}

// Swings about 0 and dies away.
float Swing(float t, int swings) { return std::sin(t * swings * std::numbers::pi_v<float>) * (1 - t); }

// The points must not be empty. With 3 points and t = 0.75, t * last is 1.5, so the segment is 1
// to 2 and u is 0.5. Neighbours beyond either end are clamped to the end point.
Vec2 PointOnCurve(const std::vector<Vec2>& points, float t) {
  const int last = points.size() - 1;
  // An ease that overshoots 1 holds the last point here. The test also covers a path of one point.
  if (t >= 1 || last == 0) return points.back();
  const int index = std::max(0, static_cast<int>(t * last));
  const auto at = [&](int offset) { return points[std::clamp(index + offset, 0, last)]; };
  const Vec2 a = at(-1), b = at(0), c = at(1), d = at(2);
  const float u = t * last - index;
  return b + ((c - a) + (a * 2 - b * 5 + c * 4 - d + ((b - c) * 3 + d - a) * u) * u) * (u / 2);
}

}  // namespace

Tweener& Tweener::MoveTo(Vec2 position, float seconds) {
  AddStep(*_job, seconds, [=](Node& n) { return Blend(n, n.Position(), position, &Node::SetPosition); });
  return *this;
}

Tweener& Tweener::MoveXTo(float x, float seconds) {
  // Reads y again on every call, so a MoveYTo with its own length and ease can run at the same
  // time.
  const auto setX = [](Node& n, float value) { n.SetPosition({value, n.Position().y}); };
  AddStep(*_job, seconds, [=](Node& n) { return Blend(n, n.Position().x, x, setX); });
  return *this;
}

Tweener& Tweener::MoveYTo(float y, float seconds) {
  const auto setY = [](Node& n, float value) { n.SetPosition({n.Position().x, value}); };
  AddStep(*_job, seconds, [=](Node& n) { return Blend(n, n.Position().y, y, setY); });
  return *this;
}

Tweener& Tweener::JumpTo(Vec2 position, float height, int jumps, float seconds) {
  AddStep(*_job, seconds, [=](Node& n) -> Apply {
    return [=, &n, from = n.Position()](float t) {
      // The phase restarts at 0 for each jump, and the parabola peaks at `height` when it is 0.5.
      // With 2 jumps the peaks are at t = 0.25 and 0.75, and t = 1 lands exactly on the target.
      const float phase = t * jumps - std::floor(t * jumps);
      n.SetPosition(Lerp(from, position, t) + Vec2{0, 4 * height * phase * (1 - phase)});
    };
  });
  return *this;
}

Tweener& Tweener::MoveThrough(std::vector<Vec2> points, float seconds) {
  AddStep(*_job, seconds, [points = std::move(points)](Node& n) mutable -> Apply {
    // The node's own position becomes the first point, so the path is never empty. This changes
    // the stored list: a second call of this function would put one more point in front.
    points.insert(points.begin(), n.Position());
    return [&n, points](float t) { n.SetPosition(PointOnCurve(points, t)); };
  });
  return *this;
}

Tweener& Tweener::ScaleTo(Vec2 scale, float seconds) {
  const auto setScale = [](Node& n, Vec2 value) { n.SetScale(value); };
  AddStep(*_job, seconds, [=](Node& n) { return Blend(n, n.Scale(), scale, setScale); });
  return *this;
}

Tweener& Tweener::ResizeTo(Vec2 size, float seconds) {
  AddStep(*_job, seconds, [=](Node& n) { return Blend(n, n.Size(), size, &Node::SetSize); });
  return *this;
}

Tweener& Tweener::RotateTo(float degrees, float seconds) {
  AddStep(*_job, seconds, [=](Node& n) { return Blend(n, n.Rotation(), degrees, &Node::SetRotation); });
  return *this;
}

Tweener& Tweener::FadeTo(float alpha, float seconds) {
  AddStep(*_job, seconds, [=](Node& n) { return Blend(n, n.Alpha(), alpha, &Node::SetAlpha); });
  return *this;
}

Tweener& Tweener::TintTo(Color color, float seconds) {
  AddStep(*_job, seconds,
          [=](Node& n) { return Blend(GraphicOf(n), GraphicOf(n).Tint(), color, &Graphic::SetTint); });
  return *this;
}

Tweener& Tweener::FillTo(float amount, float seconds) {
  AddStep(*_job, seconds,
          [=](Node& n) { return Blend(GraphicOf(n), GraphicOf(n).Fill(), amount, &Graphic::SetFill); });
  return *this;
}

Tweener& Tweener::PunchScale(float amount, float seconds, int swings) {
  AddStep(*_job, seconds, [=](Node& n) -> Apply {
    // With an amount of 0.4 and 3 swings, a node of scale 1 is at 0.8 when t is 0.5: the sine is
    // -1 and the decay leaves half.
    return [=, &n, from = n.Scale()](float t) { n.SetScale(from + Vec2{amount, amount} * Swing(t, swings)); };
  });
  // The decay is already part of Swing, so time runs evenly. A With later in the chain still
  // replaces this.
  return With(Ease::Linear);
}

Tweener& Tweener::PunchRotation(float degrees, float seconds, int swings) {
  AddStep(*_job, seconds, [=](Node& n) -> Apply {
    return [=, &n, from = n.Rotation()](float t) { n.SetRotation(from + degrees * Swing(t, swings)); };
  });
  return With(Ease::Linear);
}

Tweener& Tweener::Shake(Vec2 reach, float seconds, int swings) {
  AddStep(*_job, seconds, [=](Node& n) -> Apply {
    return [=, &n, from = n.Position()](float t) {
      // Different swing counts keep the axes out of step, so the node does not just run along one
      // line.
      n.SetPosition(from + reach * Vec2{Swing(t, swings), Swing(t, swings + 3)});
    };
  });
  return With(Ease::Linear);
}

Tweener& Tweener::Value(float from, float to, float seconds, std::function<void(float)> apply) {
  AddStep(*_job, seconds, [=](Node&) -> Apply { return [=](float t) { apply(Lerp(from, to, t)); }; });
  return *this;
}

// Needs a step to have been added, since back() on an empty vector is undefined. Delay adds none,
// so a With after it still changes the step before the delay.
Tweener& Tweener::With(Ease ease) {
  _job->steps.back().ease = ease;
  return *this;
}

Tweener& Tweener::Then() { return Delay(0); }

// Moves both the end and the next start. After steps that end at 0.4, Delay(0.2) lets the next
// step begin at 0.6, even if nothing follows the pause.
Tweener& Tweener::Delay(float seconds) {
  _job->nextStart = _job->length += seconds > 0 ? seconds : 0;
  return *this;
}

// The action is a step of no length at the end so far. Steps added after it share its start time,
// without another Then.
Tweener& Tweener::Call(std::function<void()> action) {
  Then();
  AddStep(*_job, 0, [=](Node&) -> Apply { return [=](float) { action(); }; });
  _job->steps.back().isCall = true;
  return *this;
}

Tweener& Tweener::OnRealTime() {
  _job->realTime = true;
  return *this;
}

Tweener& Tweener::WhileActive() {
  _job->onlyWhileActive = true;
  return *this;
}

Tweener& Tweener::Loop(int times) {
  _job->roundsLeft = times;
  return *this;
}

Tweener& Tweener::Yoyo(int times) {
  _job->yoyo = true;
  return Loop(times);
}

// Holds one action; a second call replaces the first.
Tweener& Tweener::OnComplete(std::function<void()> action) {
  _job->onComplete = std::move(action);
  return *this;
}

Tweener::operator Running() const { return Running(_job); }

Tweener::Awaiter Tweener::operator co_await() const { return {_job}; }

bool Tweener::Awaiter::await_ready() const { return job->ended; }

void Tweener::Awaiter::await_suspend(std::coroutine_handle<> waiting) const {
  // The raw pointer stays valid because this awaiter lives in the suspended coroutine and owns a
  // share of the job.
  Fiber::Current().Suspend(waiting, Until([tween = job.get()] { return tween->ended; }), job);
}
