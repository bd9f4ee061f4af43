// Small edits of addresses and file names.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace AppendToString {

// Repeats the field for each value. Nothing is escaped.
inline std::string AddUrlParam(std::string val, std::string_view field,
                               const std::vector<std::string>& fieldValues) {
  for (std::size_t i = 0; i < fieldValues.size(); ++i)
    val.append(i == 0 ? "?" : "&").append(field).append("=").append(fieldValues[i]);
  return val;
}

// Cuts at the first dot.
inline std::string RemoveExtension(std::string_view val) { return std::string(val.substr(0, val.find('.'))); }

}  // namespace AppendToString
