// The preferences of an input: each line is KEY=VALUE, a whole number or a number unless KEY ends in :s,
// which keeps VALUE as text.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <type_traits>

#include "core/format/Text.h"
#include "platform/Prefs.h"

namespace Fuzz {

// Gives the values stored, as the input types them; a later line of a key replaces an earlier one.
inline std::map<std::string, Prefs::Value, std::less<>> StorePreferenceLines(std::string_view lines) {
  std::map<std::string, Prefs::Value, std::less<>> stored;
  const auto store = [&](std::string_view key, auto value) {
    if constexpr (std::is_same_v<decltype(value), int>) Prefs::SetInt(key, value);
    if constexpr (std::is_same_v<decltype(value), float>) Prefs::SetFloat(key, value);
    if constexpr (std::is_same_v<decltype(value), std::string>) Prefs::SetString(key, value);
    stored.insert_or_assign(std::string(key), Prefs::Value(value));
  };
  while (!lines.empty()) {
    const auto end = lines.find('\n');
    const std::string_view line = lines.substr(0, end);
    lines.remove_prefix(end == lines.npos ? lines.size() : end + 1);
    const auto equals = line.find('=');
    if (equals == line.npos) continue;
    std::string_view key = line.substr(0, equals), value = line.substr(equals + 1);
    if (key.ends_with(":s")) {
      store(key.substr(0, key.size() - 2), std::string(value));
    } else if (const auto number = Text::Parse<int>(value)) {
      store(key, *number);
    } else if (const auto number = Text::Parse<float>(value)) {
      store(key, *number);
    } else {
      store(key, std::string(value));
    }
  }
  return stored;
}

}  // namespace Fuzz
