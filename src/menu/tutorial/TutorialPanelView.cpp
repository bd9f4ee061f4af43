/*
 * Builds the tutorial pop-up with an empty text, a picture frame, page dots and two buttons, then
 * hands them to the TutorialPanel component that fills them.
 */
#include "engine/scene/Layout.h"
#include "menu/tutorial/TutorialPages.h"
#include "menu/tutorial/TutorialPanel.h"
#include "ui/theme/Kit.h"

Node& BuildTutorialPanel(Node& parent) {
  const Kit::Panel panel = Kit::PopUp(parent, "PanelTutorial", {"Spades Are Trumps", {960, 580}});
  Node& felt = panel.body.Add("Felt", {0, 108}, TutorialPage::kPictureSize);
  felt.Attach<Box>(BoxStyle{Theme::kFelt, 28, Theme::kWood, 6, Theme::kSoftShadow});
  auto& text = panel.body.Add("TutorialText", {0, -96}, {860, 120}).Attach<Label>("", Theme::kParagraph);

  Node& dots = panel.body.Add("Dots", {0, -218});
  dots.Attach<Layout>(Layout::Row(14));
  // One dot per page, in page order: ShowPage compares a dot's place among the children with the
  // page number, so nothing else may be added to this node.
  for (std::size_t i = 0; i < TutorialPages().size(); ++i)
    dots.Add("Dot", {}, {16, 16}).Attach<Box>(BoxStyle{kWhite, Theme::kRound});

  auto& previous =
      Kit::TextButton(panel.body.Add("BtnPrevious", {-330, -218}, {220, 72}), "Back", Kit::Tone::Blue);
  auto& next = Kit::TextButton(panel.body.Add("BtnNext", {330, -218}, {220, 72}), "Next");
  panel.root.Attach<TutorialPanel>(
      TutorialPanel::View{panel.tween, panel.title, text, felt, dots, previous, next});
  return panel.root;
}
