// The addresses and switches of this installation. The app fills them from assets/settings.json before
// anything else runs. An empty address switches its service off.
#pragma once

#include <string>

struct Settings {
  struct Ads {
    std::string key;
    std::string rewardedUnitId, interstitialUnitId, bannerUnitId, rectangleBannerUnitId, appOpenUnitId;
  };

  // Each is a web address or the name of a shipped page, as Device::OpenUrl takes them.
  struct Links {
    std::string privacy, terms, website, about, feedback, store;
  };

  static Settings& Get() {
    static Settings settings;
    return settings;
  }

  std::string remoteConfigUrl, bundleBaseUrl, regionCheckUrl;
  Ads ads;
  Links links;
  bool showLogs = false;
  bool testMode = false;  // Shows the developer panels.
};
