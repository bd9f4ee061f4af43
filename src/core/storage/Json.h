// Records (see Record.h) and lists to and from JSON text. Text is compact, with fields in their listed
// order and enumerations as integers. On reading, missing or null fields keep their defaults and unknown
// ones are ignored; a wrong type or a number that does not fit fails the whole parse. An enumeration may
// come back holding any integer, so check it before it indexes anything.
#pragma once

#include "core/storage/JsonReader.h"
#include "core/storage/JsonWriter.h"
#include "platform/Console.h"
#include "platform/Files.h"

namespace Json {

template <class T>
std::string Write(const T& value, bool pretty = false) {
  JsonWriter writer(pretty);
  writer.Write(value);
  return writer.Take();
}

template <class T>
std::optional<T> Parse(std::string_view text) {
  T value{};
  const auto root = JsonReader::Parse(text);
  if (!root || !root->Read(value)) return std::nullopt;
  return value;
}

// A shipped asset such as "data/tables.json". One that does not parse is a fault and gives the defaults.
template <class T>
T LoadAsset(std::string_view name) {
  if (auto value = Parse<T>(Files::ReadAsset(name))) return std::move(*value);
  Console::Fault("Malformed asset " + std::string(name));
  return T{};
}

}  // namespace Json
