/*
 * Forwards calls on a handle to its job, doing nothing once the job is gone, and passes awaits to
 * the fiber now running.
 */
#include "engine/time/Sequence.h"

#include "engine/time/Job.h"

Running& Running::operator=(Running&& other) {
  Running previous(std::exchange(_job, std::move(other._job)));
  previous.Stop();
  return *this;
}

void Running::Stop() {
  if (auto job = _job.lock()) job->Stop();
}

void Running::SetPaused(bool paused) {
  if (auto job = _job.lock()) job->paused = paused;
}

void Running::SetSpeed(float speed) {
  // A negative speed counts as 0, which holds a tween with a length still; a sequence fails the
  // cast and is left alone.
  if (auto tween = std::dynamic_pointer_cast<TweenJob>(_job.lock())) tween->speed = std::max(speed, 0.f);
}

bool Running::IsRunning() const {
  const auto job = _job.lock();
  return job && !job->ended;
}

void Wait::await_suspend(std::coroutine_handle<> waiting) const { Fiber::Current().Suspend(waiting, *this); }

void PromiseBase::ContinueWith(std::coroutine_handle<> next) noexcept { Fiber::Current().ContinueWith(next); }
