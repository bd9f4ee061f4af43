// The squash of a button: it squeezes while held and springs back to scale 1 on release, on real time.
// Attach it after the node's Button.
#pragma once

#include "engine/scene/Component.h"

class BtnPuchuk : public Component {
 public:
  BtnPuchuk();

 private:
  void OnDisable() override;
  void Squeeze();
  void Spring();

  Running _moving;
  bool _held = false;
};
