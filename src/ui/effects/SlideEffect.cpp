/*
 * Awake records the resting place; each enabling then sets the node off by _offset and tweens it
 * back. Disabling moves it out and shrinks it, ready for the next slide.
 */
#include "ui/effects/SlideEffect.h"

namespace {
// In the order of SlideDirection, whose value is the index: FromTop with a distance of 5 gives (0,
// 5).
constexpr Vec2 kSides[] = {{-1, 0}, {1, 0}, {0, 1}, {0, -1}};
constexpr float kFirstWait = 0.1f;
}  // namespace

// Once Awake has run, a new side or distance takes effect only after CalculateOffset is called.
void SlideEffect::SetValues(SlideDirection slideFrom, float duration, float distance, float startScale) {
  SlideFrom = slideFrom;
  Duration = duration;
  SlideDistance = distance;
  StartScaleFactor = startScale;
}

void SlideEffect::CalculateOffset() { _offset = kSides[static_cast<int>(SlideFrom)] * SlideDistance; }

void SlideEffect::Reset() {
  if (TargetObject) TargetObject->SetPosition(_targetPosition + _offset).SetScale(StartScaleFactor);
}

void SlideEffect::Awake() {
  _targetPosition = TargetObject->Position();
  CalculateOffset();
}

Sequence SlideEffect::Slide() {
  if (std::exchange(_firstSlide, false)) co_await Seconds(kFirstWait);
  TargetObject->SetPosition(_targetPosition + _offset);
  Tween(TargetObject).OnRealTime().WhileActive().ScaleTo(1, Duration);
  Tween(TargetObject).OnRealTime().WhileActive().Delay(Delay).MoveTo(_targetPosition, Duration);
}
