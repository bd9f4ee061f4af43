// A map as a file of key and data records. Saving an empty map leaves the earlier file.
#pragma once

#include <map>

#include "core/log/PrintLog.h"
#include "core/storage/FileCRUD.h"

// Saves string-keyed maps by turning each entry into one of these records and writing the list as
// wrapped JSON. A map of typed values first has each value written as JSON text, so loading goes
// through the string map and then parses each text. The expiry time stays 0 here and is not looked
// at on loading.
struct DataWithKey {
  std::string key, data;
  std::int64_t expire_time = 0;
  RECORD_FIELDS(key, data, expire_time)
};

namespace DataSaveHelper {

using Hashtable = std::map<std::string, std::string>;

inline void SaveHashTableToFile(const Hashtable& hashtable, std::string_view fileName) {
  std::vector<DataWithKey> entries;
  for (const auto& [key, data] : hashtable) entries.push_back({key, data});
  if (!entries.empty()) FileCRUD::SaveToFile(JsonHelper::ToJson(entries), fileName);
}

// Nothing is returned for a file that is missing or refused, which differs from an empty map.
inline std::optional<Hashtable> LoadDataToHashtable(std::string_view fileName) {
  const auto entries = FileCRUD::LoadItems<DataWithKey>(fileName);
  if (!entries) return {};
  Hashtable hashtable;
  // Of entries with the same key, emplace keeps the first.
  for (const auto& entry : *entries) hashtable.emplace(entry.key, entry.data);
  return hashtable;
}

template <class T>
void SaveDictionaryToFile(const std::map<std::string, T>& dictionary, std::string_view fileName) {
  if (dictionary.empty()) return;
  std::vector<DataWithKey> entries;
  // The value is JSON inside a JSON string: the number 5 is stored as data "5", and a string gets
  // its own escaped quotes.
  for (const auto& [key, value] : dictionary) entries.push_back({key, Json::Write(value)});
  auto text = JsonHelper::ToJson(entries);
  PrintLog::Log("____data to store is : {}", text);
  FileCRUD::SaveToFile(std::move(text), fileName);
}

// An entry that does not parse keeps its key, without a value.
template <class T>
std::optional<std::map<std::string, std::optional<T>>> LoadDataToDictionary(std::string_view fileName) {
  const auto texts = LoadDataToHashtable(fileName);
  if (!texts) return {};
  std::map<std::string, std::optional<T>> dictionary;
  // The condition tests whether the optional holds a value, so a parsed 0 or false raises no
  // warning.
  for (const auto& [key, text] : *texts)
    if (!(dictionary[key] = Json::Parse<T>(text)))
      Console::Warning("Parse failed: for:: " + key + "::malformed record");
  return dictionary;
}

using FileCRUD::DeleteFile;

}  // namespace DataSaveHelper
