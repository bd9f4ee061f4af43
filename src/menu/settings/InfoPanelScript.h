// The about page, with its links.
#pragma once

#include "core/state/TavrinConstants.h"
#include "menu/home/MainSceneUiManager.h"
#include "ui/dialogue/Links.h"

class InfoPanelScript : public Component {
 public:
  void OpenPolicy() { OpenLink(TavrinConstants::Url::PRIVACY_POLICY_URL); }
  void OpenCompanyLink() { OpenLink(TavrinConstants::Url::COMPANY_WEBSITE_LINK); }
  void OpenOSLicense() { MainSceneUiManager::GetInstance()->ShowOSPanel(); }
};

Node& BuildInfoPanel(Node& parent);  // Hidden at first.
