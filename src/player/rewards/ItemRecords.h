// The small records that achievements and the inventory share.
#pragma once

#include <string>

#include "core/remote/RewardData.h"

struct CategoryData {
  std::string identifier, title, detail;
  ImageData image;
  RECORD_FIELDS(identifier, title, detail, image)
};

struct UnlockCondition {
  std::string identifier;  // What is counted: the name of a statistic or a currency.
  int valueToUnlock = 0, valueObtained = 0;
  std::string gameMode;  // Empty: any.
  bool operator==(const UnlockCondition&) const = default;
  RECORD_FIELDS(identifier, valueToUnlock, valueObtained, gameMode)
};
