/*
 * Builds the loading overlay as a tree of nodes: a stretched root with a card for each of the
 * panel's two sections. The section builders fill one Parts record between them, and both must run
 * before the panel is attached, because its constructor listens to the close button at once.
 */
#include "ui/theme/Kit.h"
#include "ui/widgets/LoadingPanel.h"

namespace {

void BuildLoadingSection(Node& root, LoadingPanel::Parts& parts) {
  Node& card = root.Add("LoadingSection", {}, {440, 270});
  card.Attach<Box>(Theme::kPanel);
  parts.loadingSection = card;
  parts.message =
      card.Add("Message", {0, -52}, {390, 72}).Attach<Label>("Loading", Theme::Sized(Theme::kParagraph, 28));
  auto& dots = card.Add("Dots", {0, -90}, {120, 0}).Attach<Label>("", Theme::kHeadline);

  Node& spinner = card.Add("Spinner", {0, 44}, {104, 104});
  spinner.Attach<Image>("icons/spinner").SetTint(Theme::kAccent);
  // The animation works on the graphic of its own node, so it goes on the spinner. The emblem is a
  // sibling at the same position, and so does not turn with it.
  parts.animation = spinner.Attach<LoadingAnimation>(dots);
  card.Add("Emblem", spinner.Position(), {40, 40}).Attach<Image>("icons/spade");
}

void BuildNoInternetSection(Node& root, LoadingPanel::Parts& parts) {
  // Hidden from the start, unlike the loading card, so the two never overlap when the root is
  // first activated.
  Node& card = root.Add("NoInternetSection", {}, {560, 340}).SetActive(false);
  card.Attach<Box>(Theme::kPanel);
  parts.noInternetSection = card;
  parts.noInternetIcon = card.Add("Icon", {0, 70}, {120, 120});
  parts.noInternetIcon->Attach<Image>("icons/no_wifi").SetTint(Theme::kAccent);
  card.Add("Title", {0, -34}, {500, 48}).Attach<Label>("No internet connection", Theme::kTitle);
  card.Add("Hint", {0, -98}, {480, 70})
      .Attach<Label>("Check your connection and try again.",
                     Theme::Colored(Theme::kParagraph, Theme::kMuted));
  parts.closeButton = Kit::CloseButton(card);
}

}  // namespace

LoadingPanel& BuildLoadingPanel(Node& parent) {
  Node& root = parent.Add("LoadingPanel").Stretch().SetOrder(Theme::kLoadingOrder).SetActive(false);
  root.Attach<Box>(BoxStyle{Theme::kOverlay});
  root.Attach<Touchable>();

  LoadingPanel::Parts parts;
  BuildLoadingSection(root, parts);
  BuildNoInternetSection(root, parts);
  return root.Attach<LoadingPanel>(parts);
}
