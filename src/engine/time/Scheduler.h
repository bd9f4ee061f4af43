// Keeps the running sequences and tweens, and advances them in the order they were started.
#pragma once

#include "engine/time/Job.h"

class Scheduler {
 public:
  Running Run(Component& owner, Sequence sequence, bool onlyWhileActive);
  Tweener NewTween(Component& owner, Node& target);

  void Advance();
  void EndFrame();

  void StopOrphans();
  void StopSequencesOf(const Component& owner);
  void StopTweensOf(const Node& target);

 private:
  void ResumeFibers(bool atFrameEnd);

  // Jobs start and stop while these are walked, so walks go by index and only EndFrame removes entries.
  std::vector<std::shared_ptr<Fiber>> _fibers;
  std::vector<std::shared_ptr<TweenJob>> _tweens;
};
