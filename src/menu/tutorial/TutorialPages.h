// What the tutorial teaches, page by page.
#pragma once

#include <span>

#include "platform/Geometry.h"

class Node;

struct TutorialPage {
  static constexpr Vec2 kPictureSize{880, 250};

  const char* title;
  const char* text;
  void (*draw)(Node& picture);
};

std::span<const TutorialPage> TutorialPages();
