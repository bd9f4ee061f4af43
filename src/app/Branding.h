// What the splash and the transition have in common, placed alike so that one flows into the other.
#pragma once

#include "engine/draw/Graphic.h"

struct Branding {
  Node &glow, &logo, &name;
  Graphic& loader;
};

Branding BuildBranding(Node& root);
