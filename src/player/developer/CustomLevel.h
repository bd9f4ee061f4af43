// A developer's control that jumps to the start of a level, from the player's own up to the highest.
#pragma once

#include "engine/draw/Label.h"
#include "engine/widgets/Button.h"

class CustomLevel : public Component {
 public:
  Ref<Button> BtnLevel, BtnLevelUp, BtnLevelDown;
  Ref<Label> TxtLvl;

 private:
  void Start() override;
  void Choose(int level);
  void SetLevel();

  int _minLvl = 1, _level = 1;
};
