// Tints a background and its pattern with the stored choice among the theme colours, if there is such a
// colour.
#pragma once

#include "engine/draw/Graphic.h"
#include "game/rules/Constant.h"
#include "game/theme/ColorsForTheme.h"

class BackchangeInvokerMainMenu : public Component {
 public:
  BackchangeInvokerMainMenu(Ref<Graphic> background, Ref<Graphic> pattern)
      : _background(background), _pattern(pattern) {}

 private:
  void Start() override {
    const int index = Prefs::GetInt(Constant::KEY_BACKGROUND_COLOR, 7);
    if (index < 0 || index >= std::ssize(Constant::ColorListed)) return;
    const Color color = Constant::ColorListed[index];
    _background->SetTint(color);
    _pattern->SetTint(color.WithAlpha(0.0844f));
  }

  Ref<Graphic> _background, _pattern;
};
