/*
 * Advance moves the tweens and then resumes the fibers whose wait is due; EndFrame resumes those
 * waiting for the end of the frame and then drops the jobs that have ended. Until then a stopped
 * job stays listed, marked as ended.
 */
#include "engine/time/Scheduler.h"

Running Scheduler::Run(Component& owner, Sequence sequence, bool onlyWhileActive) {
  const auto fiber = std::make_shared<Fiber>(owner, std::move(sequence));
  fiber->onlyWhileActive = onlyWhileActive;
  // An orphan is dropped before any of its sequence has run, and the caller gets an empty handle.
  if (fiber->IsOrphan()) return {};
  // Listed before its first step, so that the Stop methods reach it even during that step.
  _fibers.push_back(fiber);
  fiber->Resume();
  return Running(fiber);
}

Tweener Scheduler::NewTween(Component& owner, Node& target) {
  return Tweener(_tweens.emplace_back(std::make_shared<TweenJob>(owner, target)));
}

// Tweens go first, so that a sequence continues in the frame in which its tween ends.
void Scheduler::Advance() {
  // The count is fixed first: a tween started by another tween's callback waits for the next
  // frame.
  for (std::size_t i = 0, count = _tweens.size(); i < count; ++i) {
    TweenJob& tween = *_tweens[i];
    if (tween.IsOrphan() || !tween.target || tween.target->IsDestroyed()) tween.Stop();
    if (tween.ended || tween.paused) continue;
    try {
      tween.Advance();
    } catch (...) {
      ReportEscapedException();
      tween.Stop();
    }
  }
  ResumeFibers(false);
}

void Scheduler::EndFrame() {
  ResumeFibers(true);
  const auto hasEnded = [](const auto& job) { return job->ended; };
  std::erase_if(_fibers, hasEnded);
  std::erase_if(_tweens, hasEnded);
}

void Scheduler::ResumeFibers(bool atFrameEnd) {
  for (std::size_t i = 0, count = _fibers.size(); i < count; ++i) {
    Fiber& fiber = *_fibers[i];
    if (!fiber.ended && fiber.IsOrphan()) fiber.Stop();
    if (!fiber.ended && !fiber.paused) fiber.ResumeIfDue(atFrameEnd);
  }
}

void Scheduler::StopOrphans() {
  for (const auto& tween : _tweens)
    if (tween->IsOrphan()) tween->Stop();
  for (std::size_t i = 0; i < _fibers.size(); ++i)
    if (!_fibers[i]->ended && _fibers[i]->IsOrphan()) _fibers[i]->Stop();
}

void Scheduler::StopSequencesOf(const Component& owner) {
  for (std::size_t i = 0, count = _fibers.size(); i < count; ++i)
    if (_fibers[i]->owner.Get() == &owner) _fibers[i]->Stop();
}

void Scheduler::StopTweensOf(const Node& target) {
  for (const auto& tween : _tweens)
    if (tween->target.Get() == &target) tween->Stop();
}
