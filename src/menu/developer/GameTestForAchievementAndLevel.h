// Keys for trying out levels and achievements in test mode: X gives XP, P a started game, W a won game; the
// right and left arrows give and take coins, up and down a gem.
#pragma once

#include "engine/scene/Component.h"

class GameTestForAchievementAndLevel : public Component {
 public:
  void ExitGame();
  void IncreaseCoinsWin(int amount);

 private:
  void Update() override;
};
