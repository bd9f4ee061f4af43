/*
 * Builds two separate things: the loading scene, whose script receives the loader bar and the text
 * label, and the node that covers the screen during a scene change. The latter stretches a white
 * box over its parent and gives it to the SceneChanger.
 */
#include "app/transition/TransitionBuilder.h"

#include "app/Branding.h"
#include "core/scenes/SceneChanger.h"
#include "core/scenes/SceneTransitionScript.h"
#include "ui/theme/Theme.h"

void BuildTransition(Node& root) {
  const Branding branding = BuildBranding(root);
  branding.loader.SetFill(0);

  // Left-aligned, so that the word stands still while its dots come and go.
  const TextStyle style = Theme::Aligned(Theme::Colored(Theme::kText, Theme::kMuted), Align::Left);
  Label& text = root.Add("LoadingText", {50, -240}, {200, 36}).Attach<Label>("Loading", style);
  root.Attach<SceneTransitionScript>(branding.loader, text);
}

void BuildSceneChanger(Node& parent) {
  Node& node = parent.Add("SceneChanger").Stretch().SetOrder(Theme::kFadeOrder);
  node.Attach<SceneChanger>(node.Add("FadingImage").Stretch().Attach<Box>(BoxStyle{kWhite}));
}
