#include "engine/time/Job.h"

#include "engine/time/Time.h"

namespace {
// Sixty frames of 1/60 s must count as a second, whatever the rounding.
constexpr double kTolerance = 1e-4;
}  // namespace

Fiber::Fiber(Ref<Component> owner, Sequence sequence) : Job(owner), _sequence(std::move(sequence)) {
  Fiber* outer = std::exchange(_current, this);
  _sequence->await_suspend({});
  _current = outer;
}

// Tasks hand over to each other through this loop, so a long chain of them does not grow the stack.
void Fiber::Resume() {
  Fiber* outer = std::exchange(_current, this);
  _executing = true;
  while (_next && !ended) std::exchange(_next, {}).resume();
  _executing = false;
  _current = outer;

  if (_sequence->await_ready()) {
    Guarded([this] { _sequence->await_resume(); });
    ended = true;
  }
  if (ended) Stop();
}

void Fiber::ResumeIfDue(bool atFrameEnd) {
  if (atFrameEnd != (_wait.kind == Wait::FrameEnd)) return;
  try {
    if (!IsDue() || ended) return;
  } catch (...) {
    ReportEscapedException();
    return Stop();
  }
  _next = _waiting;
  Resume();
}

bool Fiber::IsDue() const {
  const bool frameHasPassed = Time::Frame() > _waitingSinceFrame;
  switch (_wait.kind) {
    case Wait::Scaled: return frameHasPassed && Time::Now() + kTolerance >= _deadline;
    case Wait::Real: return frameHasPassed && Time::RealNow() + kTolerance >= _deadline;
    case Wait::Frame: return frameHasPassed;
    case Wait::FrameEnd: return true;
    case Wait::Condition: return _wait.condition();
  }
  return true;
}

void Fiber::Suspend(std::coroutine_handle<> waiting, const Wait& wait, std::weak_ptr<Job> awaited) {
  _waiting = waiting;
  _wait = wait;
  _deadline = wait.seconds + (wait.kind == Wait::Scaled ? Time::Now() : Time::RealNow());
  _waitingSinceFrame = Time::Frame();
  _awaited = std::move(awaited);
}

// A sequence that stops itself runs on to its next wait, and is freed there.
void Fiber::Stop() {
  ended = true;
  if (_executing) return;
  if (auto awaited = _awaited.lock()) awaited->Stop();
  // Emptied before it is freed, because a destructor inside it may stop this fiber again.
  const std::optional<Sequence> finished = std::move(_sequence);
}

void TweenJob::Advance() {
  const float delta = (realTime ? Time::RealDelta() : Time::Delta()) * speed;
  if (delta == 0 && length > 0) return;
  _elapsed += delta;
  const bool roundIsOver = _elapsed + kTolerance >= length;
  const float time = roundIsOver ? length : _elapsed;
  PlayTo(_backwards ? length - time : time);
  if (ended || !roundIsOver) return;

  if (roundsLeft < 0 || --roundsLeft > 0) return StartNextRound();
  ended = true;
  if (onComplete) onComplete();
}

void TweenJob::PlayTo(float time) {
  for (std::size_t i = 0; i < steps.size() && !ended; ++i) {
    Step& step = steps[_backwards ? steps.size() - 1 - i : i];
    const float end = step.start + step.seconds;
    if (step.done || (_backwards ? time > end || step.isCall : time < step.start)) continue;
    if (!step.apply) step.apply = step.begin(*target);
    step.done = _backwards ? time <= step.start : time >= end;
    step.apply(step.done ? !_backwards : Eased(step.ease, (time - step.start) / step.seconds));
  }
}

void TweenJob::StartNextRound() {
  _elapsed = length > 0 ? std::fmod(std::max(0.f, _elapsed - length), length) : 0;
  _backwards = yoyo && !_backwards;
  for (auto step = steps.rbegin(); step != steps.rend(); ++step) {
    step->done = false;
    if (!yoyo && !step->isCall) step->apply(0);
  }
}
