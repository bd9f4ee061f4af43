// Fades its scene in after a scene change. Every scene that the transition leads to needs one.
#pragma once

#include "core/scenes/SceneChanger.h"

class ResumeScene : public Component {
 private:
  void OnEnable() override {
    if (auto* changer = SceneChanger::GetInstance()) Run(changer->FadeOut());
  }
};
