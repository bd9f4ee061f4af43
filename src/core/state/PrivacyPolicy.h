// The player's acceptance of the privacy policy, on which the services that use the network wait.
#pragma once

#include <string>

#include "core/state/Config.h"
#include "core/storage/Record.h"
#include "engine/scene/Event.h"

class PrivacyPolicy {
 public:
  struct PrivacyPolicyData {
    bool isAccepted = false;
    std::string acceptedOn, version;
    RECORD_FIELDS(isAccepted, acceptedOn, version)
  };

  static constexpr auto key_PrivacyPolicyAccepted = "PrivacyPolicyAccepted";

  // An empty version is the current one, and makes that the version which an acceptance stores.
  static bool IsPrivacyPolicyAccepted(const std::string& version = {});
  static void AcceptPrivacyPolicy(bool justUpdateAcceptValue = false);

  static inline std::string PrivacyPolicyVersion = "0";
  static inline Event<> OnPrivacyPolicyAccepted;  // After the record is stored.
};
