/*
 * Builds the node that carries the ads through scene changes and attaches the controller, its
 * network and their helpers to it.
 */
#include "ads/AdServices.h"

#include "ads/AdsController.h"
#include "ads/AppFocusInformer.h"
#include "ads/house/HouseAdPresenter.h"
#include "ads/mediation/AppLovinAdsController.h"
#include "ads/privacy/EUValidator.h"
#include "core/Settings.h"
#include "ui/theme/Theme.h"
#include "ui/widgets/LoadingPanel.h"

AdsController& AttachAdServices(Node& parent) {
  Node& root = parent.Add("Ads");
  root.KeepAcrossScenes();
  root.SetPosition({}).Stretch().SetOrder(Theme::kAdOrder);

  // The controller comes first because the network is constructed with it, and the network
  // precedes the house ads, which take its Sdk.
  auto& controller = root.Attach<AdsController>(BuildLoadingPanel(root));
  controller.IsTestMode = Settings::Get().testMode;
  auto& network = root.Attach<AppLovinAdsController>(controller);
  controller.AddNetwork(network);
  root.Add("HouseAds").Stretch().SetOrder(Theme::kAdOrder).Attach<HouseAdPresenter>(network.Sdk());
  root.Attach<AppFocusInformer>();
  root.Attach<EUValidator>();
  return controller;
}
