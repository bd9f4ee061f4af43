// The preferences of an input: each line is KEY=VALUE, a whole number or a number unless KEY ends in :s,
// which keeps VALUE as text.
#pragma once

#include <string_view>

#include "core/format/Text.h"
#include "platform/Prefs.h"

namespace Fuzz {

inline void StorePreferenceLines(std::string_view lines) {
  while (!lines.empty()) {
    const auto end = lines.find('\n');
    const std::string_view line = lines.substr(0, end);
    lines.remove_prefix(end == lines.npos ? lines.size() : end + 1);
    const auto equals = line.find('=');
    if (equals == line.npos) continue;
    std::string_view key = line.substr(0, equals), value = line.substr(equals + 1);
    if (key.ends_with(":s")) {
      Prefs::SetString(key.substr(0, key.size() - 2), value);
    } else if (const auto number = Text::Parse<int>(value)) {
      Prefs::SetInt(key, *number);
    } else if (const auto number = Text::Parse<float>(value)) {
      Prefs::SetFloat(key, *number);
    } else {
      Prefs::SetString(key, value);
    }
  }
}

}  // namespace Fuzz
