/*
 * Switches one overlay between its loading section, its no-internet section and neither, stopping
 * the icon's pulse whenever that section gives way.
 */
#include "ui/widgets/LoadingPanel.h"

namespace {
constexpr float kPulseAlpha = 0.8f, kPulseSeconds = 1;
}  // namespace

LoadingPanel::LoadingPanel(const Parts& parts) : _parts(parts) {
  Listen(_parts.closeButton->OnClick, [this] { SetActive(false); });
}

void LoadingPanel::ShowLoadingPanel(bool show, const std::string& message, bool showDots) {
  SetActive(show);
  if (!show) return;
  _pulse.Stop();
  _parts.noInternetSection->SetActive(false);
  _parts.loadingSection->SetActive(true);
  _parts.message->SetText(message);
  _parts.animation->ShowDotText(showDots);
}

void LoadingPanel::ShowNoInternetMessage(bool show) {
  SetActive(show);
  _parts.loadingSection->SetActive(false);
  _parts.noInternetSection->SetActive(true);
  // A pulse stopped midway leaves the icon partly faded, so each new one starts from full alpha.
  _parts.noInternetIcon->SetAlpha(1);
  _pulse = Tween(_parts.noInternetIcon).FadeTo(kPulseAlpha, kPulseSeconds).Yoyo().WhileActive();
}

// Leaves the node's own active state alone: a hidden panel stays hidden.
void LoadingPanel::ShowBlankPanel() {
  _pulse.Stop();
  _parts.loadingSection->SetActive(false);
  _parts.noInternetSection->SetActive(false);
}
