// Compares the store's version with this build's.
#pragma once

#include <set>

#include "core/state/Config.h"

class GameUpdateChecker {
 public:
  // Sets, so that adding a handler twice adds it once.
  using Handlers = std::set<void (*)()>;
  static inline Handlers onHardUpdateRequired, onSoftUpdateRequired;

  static void CheckIfUpdateRequired(int versionAtPlayStore) {
    if (versionAtPlayStore <= Config::currentversion) return;
    for (const auto handler : Handlers(onHardUpdateRequired)) handler();
  }
};
