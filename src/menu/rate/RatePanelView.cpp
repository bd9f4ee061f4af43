/*
 * Builds the rating prompt with its row of stars, a message and two buttons, and hands the widgets
 * to RateGameScript.
 */
#include "menu/rate/RateGameScript.h"
#include "ui/theme/Kit.h"

RateGameScript& BuildRatePanel(Node& parent) {
  const Kit::Panel panel = Kit::PopUp(parent, "PanelRate", {"Enjoying Morvath?", {680, 420}});
  panel.tween.CanCloseWithEscapeButton = false;  // The tables wait for an answer.

  // The stars form an arch around i = 0: the middle one is 96 wide at height 92, the outermost are
  // 72 wide at height 72.
  for (int i = -2; i <= 2; ++i) {
    const float size = 96 - 12.f * std::abs(i);
    panel.body.Add("Star", {i * 96.f, 92 - 5.f * i * i}, {size, size})
        .SetRotation(-8.f * i)
        .Attach<Image>("⭐");
  }
  auto& message = panel.body.Add("TxtMsg", {0, -22}, {560, 90})
                      .Attach<Label>("A rating helps other players find the game.", Theme::kParagraph);
  auto& later =
      Kit::TextButton(panel.body.Add("BtnNotNow", {-140, -134}, {250, 72}), "Later", Kit::Tone::Blue);
  auto& rate = Kit::TextButton(panel.body.Add("BtnRate", {140, -134}, {250, 72}), "Rate Now");
  // The title and the button labels are passed along too, so that Show can replace their texts.
  return panel.root.Attach<RateGameScript>(RateGameScript::View{
      panel.tween, panel.title, message, Kit::LabelOf(rate), Kit::LabelOf(later), rate, later});
}
