// How a tap sounds and feels. Attach these after the node's Button.
#pragma once

#include "engine/scene/Component.h"

// The click, the tick and the squash.
class ClickSoundScript : public Component {
 public:
  ClickSoundScript();

  void PlayClickSound();

  bool GiveHapticVibration = true;
  bool EnablePuchuk = true;  // Read in the first frame.
  bool DontPlayClickSound = false;

 private:
  void Start() override;
};

// The tick alone.
class ButtonHaptic : public Component {
 public:
  ButtonHaptic();
};
