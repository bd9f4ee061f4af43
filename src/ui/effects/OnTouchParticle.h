// Leaves a short-lived effect wherever the player touches the screen, above everything beside its node.
#pragma once

#include "engine/scene/Component.h"

class onTouchParticle : public Component {
 public:
  onTouchParticle();

  std::function<Node&(Node& parent)> OnTouchParticleEffect;  // A few golden sparks, unless replaced.

 private:
  void Update() override;
  Sequence Spawn(Vec2 point);
};
