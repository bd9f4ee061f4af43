/*
 * Stores acceptance per policy version, so a changed current version is looked up under a new key.
 */
#include "core/state/PrivacyPolicy.h"

#include "core/format/DateAndTimeHelper.h"
#include "core/storage/LocalData.h"

bool PrivacyPolicy::IsPrivacyPolicyAccepted(const std::string& version) {
  // Also sets the version under which AcceptPrivacyPolicy saves; a query for a named version
  // leaves it alone.
  if (version.empty()) PrivacyPolicyVersion = std::to_string(Config::currentversion);
  const auto key = key_PrivacyPolicyAccepted + (version.empty() ? PrivacyPolicyVersion : version);
  return LocalData::GetObject(key, PrivacyPolicyData{}).isAccepted;
}

void PrivacyPolicy::AcceptPrivacyPolicy(bool justUpdateAcceptValue) {
  LocalData::SaveObject(
      key_PrivacyPolicyAccepted + PrivacyPolicyVersion,
      PrivacyPolicyData{true, DateAndTimeHelper::ToText(Clock::LocalNow()), PrivacyPolicyVersion});
  if (!justUpdateAcceptValue) OnPrivacyPolicyAccepted.Raise();
}
