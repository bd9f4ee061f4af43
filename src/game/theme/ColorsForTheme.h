// Publishes a list of theme colours. The one that starts last holds.
#pragma once

#include "engine/scene/Component.h"

namespace Constant {
inline std::vector<Color> ColorListed;
}

class ColorsForTheme : public Component {
 public:
  explicit ColorsForTheme(std::vector<Color> colors = {}) : ColorsList(std::move(colors)) {}

  std::vector<Color> ColorsList;

 protected:
  void Start() override { Constant::ColorListed = ColorsList; }
};
