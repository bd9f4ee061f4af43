/*
 * Holds the app services back until the privacy policy is accepted, and turns ad impressions into
 * analytics events.
 */
#include "core/analytics/FirebaseController.h"

#include "core/state/PrivacyPolicy.h"
#include "platform/AppServices.h"
#include "platform/Console.h"

void FirebaseController::Start() {
  // Covers an acceptance later in this run; the check below covers one that is already stored.
  Listen(PrivacyPolicy::OnPrivacyPolicyAccepted, Initialize);
  if (PrivacyPolicy::IsPrivacyPolicyAccepted()) Initialize();
}

void FirebaseController::Initialize() {
  AppServices::Start();
  Console::Info("The app services are ready.");
  AppServices::SetAnalyticsCollectionEnabled(true);
}

// The currency is fixed, so the revenue must already be in US dollars.
void FirebaseController::SendAdImpression(const AdImpression& ad) {
  AppServices::LogEvent("ad_impression", {{"ad_platform", ad.platform},
                                          {"ad_source", ad.networkName},
                                          {"ad_unit_name", ad.adUnitIdentifier},
                                          {"ad_format", ad.adFormat},
                                          {"value", ad.revenue},
                                          {"currency", "USD"}});
}
