// The engine's side of a sequence and of a tween. Features hold them through Running and Tweener.
#pragma once

#include "engine/scene/Component.h"

class Job {
 public:
  explicit Job(Ref<Component> owner) : owner(owner) {}
  virtual ~Job() = default;

  // Only marks the job; it stays in the scheduler's list until EndFrame.
  virtual void Stop() { ended = true; }
  bool IsOrphan() const { return !owner || owner->IsDestroyed() || (onlyWhileActive && !owner->IsActive()); }

  Ref<Component> owner;
  bool onlyWhileActive = false, paused = false, ended = false;
};

// A running sequence, with the tasks that it awaits.
class Fiber final : public Job {
 public:
  Fiber(Ref<Component> owner, Sequence sequence);

  // Valid only while a fiber is being constructed or resumed; outside that the pointer is null.
  static Fiber& Current() { return *_current; }

  void Resume();
  void ResumeIfDue(bool atFrameEnd);
  void Stop() override;

  void Suspend(std::coroutine_handle<> waiting, const Wait& wait, std::weak_ptr<Job> awaited = {});
  void ContinueWith(std::coroutine_handle<> next) { _next = next; }

 private:
  bool IsDue() const;

  static inline Fiber* _current = nullptr;

  std::optional<Sequence> _sequence;
  // Resume's loop runs _next, while _waiting is the coroutine to go back to once the wait is due.
  std::coroutine_handle<> _next, _waiting;
  Wait _wait{Wait::Frame};
  double _deadline = 0;
  long _waitingSinceFrame = 0;
  std::weak_ptr<Job> _awaited;
  // While set, Stop only marks the fiber, as a coroutine must not be destroyed while it runs.
  bool _executing = false;
};

class TweenJob final : public Job {
 public:
  using Apply = std::function<void(float progress)>;

  struct Step {
    float start, seconds;
    Ease ease;
    std::function<Apply(Node& target)> begin;  // Reads the start value.
    bool isCall = false, done = false;
    // Empty until the step first plays, so the start value is read at that moment and kept for
    // later rounds.
    Apply apply;
  };

  TweenJob(Ref<Component> owner, Ref<Node> target) : Job(owner), target(target) {}

  void Advance();

  Ref<Node> target;
  std::vector<Step> steps;
  std::function<void()> onComplete;
  float nextStart = 0, length = 0, speed = 1;
  // 2 plays two rounds; a negative count repeats until stopped.
  int roundsLeft = 1;
  bool realTime = false, yoyo = false;

 private:
  void PlayTo(float time);
  void StartNextRound();

  float _elapsed = 0;
  bool _backwards = false;
};
