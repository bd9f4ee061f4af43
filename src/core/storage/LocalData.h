// Preferences that hold strings, or records and lists as JSON text.
#pragma once

#include "core/storage/JsonHelper.h"
#include "platform/Prefs.h"

namespace LocalData {

inline std::string GetString(std::string_view key) { return Prefs::GetString(key); }
inline void SaveString(std::string_view key, std::string_view data) { Prefs::SetString(key, data); }
inline void DeleteData(std::string_view key) { Prefs::DeleteKey(key); }

// An entry that is absent, empty or damaged gives the default.
template <class T>
T GetObject(std::string_view key, T defaultData) {
  return Json::Parse<T>(GetString(key)).value_or(std::move(defaultData));
}

template <class T>
void SaveObject(std::string_view key, const T& data) {
  SaveString(key, Json::Write(data));
}

template <class T>
void SaveList(std::string_view key, const std::vector<T>& data) {
  SaveString(key, JsonHelper::ToJson(data));
}

}  // namespace LocalData
