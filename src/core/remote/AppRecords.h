// The remote values for updates, push registration and the rate prompt.
#pragma once

#include <string>
#include <vector>

#include "core/storage/Record.h"

struct UpdateData {
  int currentVersion = 0, hardUpdateAt = 0;  // Compared with Config::currentversion.
  std::string title, updateMessage, updateButtonText, updateLaterButtonText;
  RECORD_FIELDS(currentVersion, hardUpdateAt, title, updateMessage, updateButtonText, updateLaterButtonText)
};

struct NotificationData {
  std::string prefix_server, suffix_server;  // The two halves of the registration address.
  std::string api_key;                       // A secret: never log it.
  RECORD_FIELDS(prefix_server, suffix_server, api_key)
};

struct RateFrequency {
  std::vector<int> ratePanelFrequency{4, 64, 100};  // Games won; the last step repeats.
  int rateGapDays = 10;
  RECORD_FIELDS(ratePanelFrequency, rateGapDays)
};

struct RatePanelData {
  std::string title, message, rate_now_text, rate_later_text;
  RECORD_FIELDS(title, message, rate_now_text, rate_later_text)
};
