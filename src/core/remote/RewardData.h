// An amount of an item, as daily rewards and achievements give it.
#pragma once

#include <optional>
#include <string>

#include "core/storage/Record.h"

struct ImageData {
  std::string identifier;  // In the image registry.
  bool operator==(const ImageData&) const = default;
  RECORD_FIELDS(identifier)
};

struct ItemData {
  std::string title, identifier, detail;
  int is_currency = 1;  // 1: `identifier` names a currency.
  ImageData image;
  bool operator==(const ItemData&) const = default;
  RECORD_FIELDS(title, identifier, detail, is_currency, image)
};

struct RewardData {
  int amount = 0;
  std::string itemIdentifier;
  std::optional<ItemData> item;  // Not stored: resolve it from the reward item list after loading.
  bool operator==(const RewardData&) const = default;
  RECORD_FIELDS(amount, itemIdentifier)
};
