// Calls for attention for as long as it is active: a pulse, and optionally a bob, on scaled time.
#pragma once

#include "engine/scene/Component.h"

class ScaleUpDown : public Component {
 public:
  bool Scale = true;
  float MaxScalePercentage = 20;
  float ScaleTime = 0.25f;
  bool AnimateUpDown = false;
  float HeightToMove = 1;
  float WaitTimeForUpDown = 0.5f;
  Ease ease = Ease::Default;

 private:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Pulse();
  void Bob();

  Vec2 _initScale;
  float _initYPos = 0;
};
