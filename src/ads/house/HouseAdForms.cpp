/*
 * Builds the two windows of the house network that are not ads: the consent form and the mediation
 * status. The consent form hands its buttons back without listeners, and its caller has to wire
 * and destroy it. The status window looks after itself, with its own close button and a sequence
 * that keeps its text current.
 */
#include <fmt/core.h>

#include "ads/house/HouseAdViews.h"
#include "ui/theme/Kit.h"

namespace {

// These lie above every scene, so they stay out of the scene's stack of panels.
Kit::Panel OpenForm(Node& parent, std::string name, std::string title, Vec2 size) {
  Kit::Panel panel = Kit::PopUp(parent, std::move(name), {std::move(title), size, false});
  panel.tween.IgnorePanelController = true;
  // The back key for the consent form is handled in HouseAdPresenter::Update, which turns it into
  // an answer.
  panel.tween.CanCloseWithEscapeButton = false;
  // Order 1 here goes with order 2 on the full-screen ads.
  panel.root.SetOrder(1).SetActive(true);
  return panel;
}

// Has no end of its own and is run on the label it writes to. The label reference and the network
// pointer are copied into the coroutine, so they remain usable after each wait, but the network
// itself must outlive the window.
Sequence ReportStatus(Ref<Label> label, const AdMediation* network) {
  for (;;) {
    std::string text;
    for (const auto format : kAdFormats) {
      // Ready is tested before loading, so a format that is both counts as ready.
      const char* status = network->IsReady(format)     ? "ready"
                           : network->IsLoading(format) ? "loading"
                                                        : "no ad";
      // The line break goes before each entry but the first, so the text has no empty line at
      // either end.
      text += fmt::format("{}{}: {}", text.empty() ? "" : "\n", NameOf(format), status);
    }
    label->SetText(text);
    co_await RealSeconds(0.25);
  }
}

}  // namespace

// The consented flag affects just the caption with the present choice. The close button is
// returned apart from the decline button, because closing keeps that choice.
ConsentFormView BuildConsentForm(Node& parent, bool consented) {
  const Kit::Panel panel = OpenForm(parent, "AdConsentForm", "Ad Privacy", {760, 500});
  Node& body = panel.body;
  Kit::Portrait(body.Add("Shield", {0, 138}, {112, 112}), "🛡️");
  body.Add("Question", {0, 2}, {660, 140})
      .Attach<Label>(
          "May Morvath remember which ads you have seen, so that it repeats them less? This stays on your "
          "device, and ad rewards are the same either way.",
          Theme::kParagraph);
  body.Add("Choice", {0, -92}, {660, 30})
      .Attach<Label>(consented ? "Your choice now: allowed" : "Your choice now: not allowed",
                     Theme::kCaption);
  return {
      panel.root,
      Kit::TextButton(body.Add("ConsentAllow", {150, -172}, {270, 72}), "Allow", Kit::Tone::Green),
      Kit::TextButton(body.Add("ConsentDecline", {-150, -172}, {270, 72}), "Don't allow", Kit::Tone::Blue),
      Kit::CloseButton(body)};
}

void BuildMediationDebugger(Node& parent, const AdMediation& network) {
  const Kit::Panel panel = OpenForm(parent, "MediationDebugger", "Ad Mediation", {560, 320});
  // Each opening builds a new window, so a closed one is to be destroyed and not kept hidden.
  panel.tween.needToBeDestroyed = true;
  panel.tween.SetCloseButton(Kit::CloseButton(panel.body));
  auto& status = panel.body.Add("Status", {0, -20}, {480, 220}).Attach<Label>("", Theme::kParagraph);
  status.Run(ReportStatus(status, &network));
}
