#include "engine/time/Time.h"

#include <algorithm>

namespace {
// After a stall the game moves on by a step that the eye can follow. Real time keeps its full length.
constexpr float kLongestStep = 0.1f;
}  // namespace

void Time::Advance(float realSeconds) {
  _realDelta = realSeconds;
  _delta = std::min(realSeconds, kLongestStep) * _scale;
  _realNow += _realDelta;
  _now += _delta;
  ++_frame;
}

void Time::Reset() {
  _scale = 1;
  _delta = _realDelta = _now = _realNow = _frame = 0;
}
