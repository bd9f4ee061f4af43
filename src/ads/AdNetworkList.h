// The ad networks in use, in the order of fallback.
#pragma once

#include <string_view>
#include <vector>

#include "ads/AdNetworkInterface.h"

struct AdNetworkList : std::vector<Ref<AdNetworkInterface>> {
  using Readiness = bool (AdNetworkInterface::*)() const;

  // The named network if it is ready, else the first that is, else null.
  AdNetworkInterface* Choose(Readiness isReady, std::string_view name = {}) const {
    AdNetworkInterface* first = nullptr;
    for (const auto& network : *this) {
      if (!((*network).*isReady)()) continue;
      if (network->AdNetwork() == name) return network.Get();
      if (!first) first = network.Get();
    }
    return first;
  }
};
