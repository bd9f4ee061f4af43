// Text files in the data directory, by name without ".txt", each read and replaced whole.
#pragma once

#include <functional>

#include "core/storage/JsonHelper.h"

namespace FileCRUD {

std::string GetPathOfFile(std::string_view fileName);

// Stored with the frame's preferences; with a callback it is written at once, to learn the outcome.
void SaveToFile(std::string data, std::string_view fileName, const std::function<void(bool)>& callback = {});
std::optional<std::string> LoadFromFile(std::string_view fileName);
void DeleteFile(std::string_view fileName);
void MoveAside(std::string_view fileName);

// What `parse` makes of the file's text, as an optional. A file that it refuses, an empty one included, is
// moved aside so that no later save overwrites it, and counts as missing.
template <class Parser>
auto LoadWith(std::string_view fileName, Parser parse) -> decltype(parse(std::string_view())) {
  const auto text = LoadFromFile(fileName);
  if (!text) return std::nullopt;
  auto value = parse(*text);
  if (!value) MoveAside(fileName);
  return value;
}

// A file written as Json::Write(record).
template <class T>
std::optional<T> LoadRecord(std::string_view fileName) {
  return LoadWith(fileName, Json::Parse<T>);
}

// A file written as JsonHelper::ToJson(list).
template <class T>
std::optional<std::vector<T>> LoadItems(std::string_view fileName) {
  return LoadWith(fileName, JsonHelper::FromJsonWithObject<T>);
}

}  // namespace FileCRUD
