// The settings panel's ways onward: the about page, the feedback page and the further settings.
#pragma once

#include "core/state/Config.h"
#include "core/state/TavrinConstants.h"
#include "engine/draw/Label.h"
#include "menu/home/MainSceneUiManager.h"
#include "ui/dialogue/Links.h"

// Answers the buttons of both the settings panel and the further settings. The about page opens
// through the UI manager, the further settings by switching on their node, and the feedback and
// privacy pages as links.
class MainSceneSettingScript : public Component {
 public:
  MainSceneSettingScript(Label& versionText, Node& moreSettingPanel)
      : _versionText(versionText), _moreSettingPanel(moreSettingPanel) {}

  void OpenMoreSettingPanel() { _moreSettingPanel->SetActive(true); }
  void OpenABoutUsPanel() { MainSceneUiManager::GetInstance()->ShowAboutUsPanel(); }
  void OpenFeedbackSite() { OpenLink(TavrinConstants::Url::FEEDBACK_URL); }
  void OpenPrivacyPolicyUrl() { OpenLink(TavrinConstants::Url::PRIVACY_POLICY_URL); }

 private:
  // Runs each time the panel is enabled, so the label is filled without the builder knowing the
  // version.
  void OnEnable() override { _versionText->SetText("Version " + Config::AppApiVersion()); }

  Ref<Label> _versionText;
  Ref<Node> _moreSettingPanel;
};

Node& BuildSettingPanel(Node& parent);  // Hidden at first.
