// The entries of a downloaded list, whose record only the receiving feature knows.
#pragma once

#include "core/storage/Json.h"

struct AssetList {
  // When any entry is not a T, the shipped list stands in for the whole download.
  template <class T>
  std::vector<T> As() const {
    if (auto typed = Convert<T>(entries)) return std::move(*typed);
    return Convert<T>(shippedEntries).value_or(std::vector<T>{});
  }

  std::vector<JsonText> entries, shippedEntries;

 private:
  template <class T>
  static std::optional<std::vector<T>> Convert(const std::vector<JsonText>& texts) {
    std::vector<T> typed;
    for (const auto& entry : texts) {
      auto value = Json::Parse<T>(entry.text);
      if (!value) return std::nullopt;
      typed.push_back(std::move(*value));
    }
    return typed;
  }
};
