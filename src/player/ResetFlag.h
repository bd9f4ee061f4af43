// The preference that makes a store begin from its shipped state: 1, or absent as on a first start.
#pragma once

#include "platform/Prefs.h"

// Clears the flag. One that went missing with all the preferences is no reason to drop an intact file too.
inline bool TakeResetFlag(std::string_view key) {
  const bool reset = Prefs::GetInt(key, Prefs::WereLost() ? 0 : 1) == 1;
  Prefs::SetInt(key, 0);
  return reset;
}
