// Insets its node, which covers the screen, so that it stays clear of notches and rounded corners.
#pragma once

#include "engine/scene/Component.h"

class SafeAreaContainer : public Component {
 public:
  SafeAreaContainer() { Update(); }

  bool IgnoreVerticalSafeArea = false, IgnoreHorizontalSafeArea = false;

 private:
  void Update() override;
};
