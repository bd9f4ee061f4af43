// Draws one frame, from pictures that it makes on first use at the screen's own resolution and then caches.
#pragma once

#include <string>

#include "platform/Geometry.h"

class Painter {
 public:
  // `exact`: draw everything at its final sharpness, even while its scale is changing.
  void Begin(bool exact);
  void SetClip(Rect pixels);
  void Present();
  bool SavePng(const std::string& path);

  // Something was drawn stretched in mid-animation, and will be sharper if it is drawn again.
  bool WantsAnotherFrame() const;
};
