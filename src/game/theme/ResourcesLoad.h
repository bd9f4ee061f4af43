// Publishes the theme colours and names the button pictures that screens share. It outlives its scene.
#pragma once

#include "game/theme/ColorsForTheme.h"

class ResourcesLoad : public ColorsForTheme {
 public:
  static constexpr auto PlayImage = "Images/Buttons/_ButtonIcons/PlayImage";
  static constexpr auto PauseImage = "Images/Buttons/_ButtonIcons/PauseImage";
  static constexpr auto GreenButtonCircle = "Images/Buttons/green_button_circle";
  static constexpr auto GreyButtonCircle = "Images/Buttons/green_button_circle_disabled";
  static constexpr auto TickMark = "Images/Buttons/TickMark";
  static constexpr auto PlainMark = "Images/Buttons/PlainMark";

  using ColorsForTheme::ColorsForTheme;

 private:
  void Start() override {
    ColorsForTheme::Start();
    GetNode().KeepAcrossScenes();
  }
};
