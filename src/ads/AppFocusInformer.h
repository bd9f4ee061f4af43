// Tells when the player has left and when they are back from a real absence. Time during which the game ran
// on behind another window does not count as one.
#pragma once

#include "engine/scene/Component.h"

class AppFocusInformer : public Component {
 public:
  enum class AppFocusStatus { ForeGround, BackGround };

  AppFocusInformer();

  static inline Event<AppFocusStatus> OnApplicationFocusChanged;
  bool RefreshEachSession = true;
  int MinTimeToBeAway = 5;

 private:
  void Start() override;

  void FocusChanged(bool focused);
  Sequence KeepLastConnectedTime();

  Running _away;
};
