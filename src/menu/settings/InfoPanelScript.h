// The about page, with its links.
#pragma once

#include "core/state/TavrinConstants.h"
#include "menu/home/MainSceneUiManager.h"
#include "platform/Device.h"

class InfoPanelScript : public Component {
 public:
  void OpenPolicy() { Device::OpenUrl(TavrinConstants::Url::PRIVACY_POLICY_URL); }
  void OpenCompanyLink() { Device::OpenUrl(TavrinConstants::Url::COMPANY_WEBSITE_LINK); }
  void OpenOSLicense() { MainSceneUiManager::GetInstance()->ShowOSPanel(); }
};

Node& BuildInfoPanel(Node& parent);  // Hidden at first.
