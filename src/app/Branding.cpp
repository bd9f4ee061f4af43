/*
 * Builds the background, glow, logo, name and loading bar under `root` and returns references to
 * them, which are valid only while those nodes exist.
 */
#include "app/Branding.h"

#include "ui/theme/Kit.h"

Branding BuildBranding(Node& root) {
  Kit::Background(root);
  Node& glow = root.Add("Glow", {0, 110}, {640, 640});
  glow.Attach<Image>("effects/glow").SetTint(Theme::kAccent.WithAlpha(0.16f));
  Node& logo = root.Add("Logo", {0, 110}, {420, 300});
  logo.Attach<Image>("logo");
  Node& name = root.Add("Name", {0, -100});
  name.Attach<Label>("Morvath", Theme::Sized(Theme::kHeadline, 96));
  return {glow, logo, name, Kit::ProgressBar(root.Add("Loader", {0, -200}, {300, 12}), Theme::kGold)};
}
