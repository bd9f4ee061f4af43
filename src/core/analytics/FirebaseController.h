// Starts the app services, and with them the collection of analytics, once the privacy policy is accepted.
#pragma once

#include "core/util/Singleton.h"

struct AdImpression {
  std::string platform, networkName, adUnitIdentifier, adFormat;
  double revenue = 0;  // In US dollars.
};

class FirebaseController : public Component, public Singleton<FirebaseController> {
 public:
  static void Initialize();
  static void SendAdImpression(const AdImpression& ad);

 private:
  void Start() override;
};
