// The input as a target reads it on its own, apart from the game's readers, so that what a reader took can be
// compared with what the bytes hold. A missing or null field stands for its default.
#pragma once

#include <cmath>
#include <nlohmann/json.hpp>
#include <string_view>

namespace Fuzz {

using Input = nlohmann::json;

// Null when the text is no JSON.
inline Input ParseInput(std::string_view text) {
  auto value = Input::parse(text, nullptr, false);
  return value.is_discarded() ? Input() : value;
}

inline const Input& Field(const Input& object, std::string_view name) {
  static const Input none;
  if (!object.is_object()) return none;
  const auto found = object.find(name);
  return found == object.end() ? none : *found;
}

template <class T>
T FieldOr(const Input& object, std::string_view name, T fallback = {}) {
  const Input& value = Field(object, name);
  return value.is_null() ? fallback : value.get<T>();
}

// Whether a value that a reader took, as the game writes it, holds what the input gave: every field that the
// input sets, to the same value, and every list whole. A field the input leaves out may hold anything.
inline bool Agrees(const Input& given, const Input& taken) {
  if (given.is_null()) return true;
  if (given.is_object()) {
    if (!taken.is_object()) return false;
    for (const auto& [name, value] : given.items())
      if (taken.contains(name) && !Agrees(value, taken.at(name))) return false;
    return true;
  }
  if (given.is_array()) {
    if (!taken.is_array() || taken.size() != given.size()) return false;
    for (std::size_t i = 0; i < given.size(); ++i)
      if (!Agrees(given[i], taken[i])) return false;
    return true;
  }
  if (given.is_number() && taken.is_number()) {
    // A field kept as a float holds the nearest float.
    const double wide = given.get<double>(), kept = taken.get<double>();
    return wide == kept || static_cast<float>(wide) == static_cast<float>(kept);
  }
  return given == taken;
}

}  // namespace Fuzz
