// Each time it is enabled, slides a node into the place where it first found it while it grows to full size.
#pragma once

#include "engine/scene/Component.h"

enum class SlideDirection { FromLeft, FromRight, FromTop, FromBottom };

class SlideEffect : public Component {
 public:
  void SetValues(SlideDirection slideFrom, float duration, float distance, float startScale);
  void CalculateOffset();  // Runs by itself only before the first slide.
  void Reset();

  Ref<Node> TargetObject = GetNode();
  SlideDirection SlideFrom = SlideDirection::FromLeft;
  float Delay = 0, Duration = 0.02f;
  float SlideDistance = 5;  // In the units of the node's position.
  float StartScaleFactor = 0.75f;

 private:
  void Awake() override;
  void OnEnable() override { RunWhileActive(Slide()); }
  void OnDisable() override { Reset(); }
  Sequence Slide();

  Vec2 _targetPosition, _offset;
  bool _firstSlide = true;
};
