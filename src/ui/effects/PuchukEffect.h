// The pop-in: each time its node is enabled, it grows from nothing, overshoots and settles, on real time.
#pragma once

#include <vector>

#include "engine/scene/Component.h"

struct PuchukValues {
  Vec2 StartScale{0, 0}, FinalScale{1, 1};
  std::vector<Vec2> ScaleList{{1.1f, 1.1f}, {.95f, .95f}, {1.025f, 1.025f}, {1, 1}};
  std::vector<float> TimerList{.15f, .05f, .05f, .05f};  // The seconds to reach each scale.
};

class PuchukEffect : public Component, public PuchukValues {
 public:
  explicit PuchukEffect(float delay = 0) : Delay(delay) {}

  void StartPuchukEffect();
  void SetValues(const PuchukValues& values) { static_cast<PuchukValues&>(*this) = values; }

  Ref<Node> ImgPuchukObject = GetNode();
  float Delay;

 private:
  void OnEnable() override { StartPuchukEffect(); }

  Running _sequence;
};
