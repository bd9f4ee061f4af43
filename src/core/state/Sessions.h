// The number of launches, this one included; 0 until the splash has counted it.
#pragma once

#include "core/util/Saturating.h"
#include "platform/Prefs.h"

class Sessions {
 public:
  static constexpr auto KeySessionCount = "session_count";

  static int SessionCount() { return _sessionCount; }
  static void SetSessionCount(int count) {
    if (count > _sessionCount) _sessionCount = count;
  }

  static void IncreaseSessionCount() {
    const int count = Saturating::Add(Prefs::GetInt(KeySessionCount), 1);
    Prefs::SetInt(KeySessionCount, count);
    SetSessionCount(count);
  }

 private:
  static inline int _sessionCount = 0;
};
