/*
 * Keeps the button in step with the ad network and opens the consent form on a click. RefreshUI
 * runs both when the component is enabled and when the service starts, because the region can be
 * asked only once the network exists.
 */
#include "ads/privacy/ApplovinAdPrivacySetting.h"

#include "ads/mediation/AppLovinAdsController.h"
#include "core/log/PrintLog.h"
#include "ui/dialogue/MessagePanelsHandler.h"
#include "ui/theme/Kit.h"

ApplovinAdPrivacySetting::ApplovinAdPrivacySetting(Button& privacyButton) : _privacyButton(privacyButton) {
  Listen(privacyButton.OnClick, &ApplovinAdPrivacySetting::PrivacySettingBtnClicked);
  Listen(AppLovinAdsController::OnApplovinInitialized, &ApplovinAdPrivacySetting::RefreshUI);
}

void ApplovinAdPrivacySetting::OnEnable() {
  // Forgets earlier clicks, so that a failure is reported only if the player has clicked since the
  // component was enabled.
  _privacySettingBtnClicked = false;
  RefreshUI();
}

void ApplovinAdPrivacySetting::RefreshUI() {
  PrintLog::Warning("Refreshing privacy panel");
  auto* network = AppLovinAdsController::GetInstance();
  const bool offered = network && network->Sdk().IsGdprRegion();
  _privacyButton->SetInteractable(offered);
  _privacyButton->SetActive(offered);
}

void ApplovinAdPrivacySetting::PrivacySettingBtnClicked() {
  _privacySettingBtnClicked = true;
  ShowPrivacyOptionsForm();
}

void ApplovinAdPrivacySetting::ShowPrivacyOptionsForm() {
  // The form may close after this component is gone; WhileAlive keeps the callback from reaching
  // it then.
  if (auto* network = AppLovinAdsController::GetInstance())
    network->Sdk().ShowConsentFlow(WhileAlive([this](const std::string& error) { FormClosed(error); }));
}

void ApplovinAdPrivacySetting::FormClosed(const std::string& error) const {
  // An empty error means that the form closed normally.
  if (error.empty() || !_privacySettingBtnClicked) return;
  InformativePanelMessage notice;
  notice.title = "Privacy Setting";
  notice.message = "Failed to get ad privacy setting";
  notice.neutralButtonText = "OK";
  notice.DontShowNeutralBtn = false;
  notice.canCloseWithOverlayPanel = true;
  ShowMessage(notice);
}

ApplovinAdPrivacySetting& BuildAdPrivacyButton(Node& holder) {
  // The button starts hidden, and the component sits on the holder instead, so it can still be
  // enabled and reveal the button.
  Node& node = holder.Add("BtnAdPrivacy", {}, holder.Size()).SetActive(false);
  return holder.Attach<ApplovinAdPrivacySetting>(Kit::TextButton(node, "Ad Privacy", Kit::Tone::Blue));
}
