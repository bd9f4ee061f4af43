// The button that reopens the ad consent form. It shows itself only to players in the consent region.
#pragma once

#include "engine/widgets/Button.h"

class IAdPrivacySetting : public Component {
 public:
  virtual void PrivacySettingBtnClicked() = 0;
  virtual void ShowPrivacyOptionsForm() = 0;
  virtual void RefreshUI() = 0;
};

class ApplovinAdPrivacySetting : public IAdPrivacySetting {
 public:
  explicit ApplovinAdPrivacySetting(Button& privacyButton);

  void PrivacySettingBtnClicked() override;
  void ShowPrivacyOptionsForm() override;
  void RefreshUI() override;

 private:
  void OnEnable() override;
  void FormClosed(const std::string& error) const;

  Ref<Button> _privacyButton;
  bool _privacySettingBtnClicked = false;
};

// Puts the button "BtnAdPrivacy" into `holder`, at the holder's size.
ApplovinAdPrivacySetting& BuildAdPrivacyButton(Node& holder);
