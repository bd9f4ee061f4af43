#include "app/Scenes.h"

#include "engine/Engine.h"
#include "engine/draw/Image.h"
#include "ui/theme/Theme.h"

namespace {

void BuildTitleScreen(Node& root) {
  root.Add("Sky").Stretch().Attach<Box>(BoxStyle{{Theme::kNightLight, Theme::kNightDeep, true}});
  root.Add("Suits").Stretch().Attach<Image>("patterns/suits", Image::Fit::Tile);
  root.Add("Logo", {0, 90}, {420, 300}).Attach<Image>("logo");
  root.Add("Title", {0, -130}).Attach<Label>("Morvath", Theme::Sized(Theme::kHeadline, 96));
}

}  // namespace

void DefineScenes(Engine& engine) {
  engine.DefineScene("Splash_template", BuildTitleScreen);
  engine.DefineScene("Scene_Transition_template", BuildTitleScreen);
  engine.DefineScene("Main_Menu_template", BuildTitleScreen);
  engine.DefineScene("Morvath", BuildTitleScreen);
}
