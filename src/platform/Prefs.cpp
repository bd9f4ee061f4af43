/*
 * Gives typed access to the preferences table of the Store and keeps no state of its own, so the
 * Store must exist before any call.
 */
#include "platform/Prefs.h"

#include "platform/storage/Store.h"

namespace {

Store::Table& Table() { return Store::Get().preferences; }

// A missing key and a value of another type both give the fallback: an int 3 read through GetFloat
// is not converted.
template <class T>
T ValueOr(std::string_view key, T fallback) {
  const auto* value = std::get_if<T>(Table().Find(key));
  return value ? *value : fallback;
}

}  // namespace

int Prefs::GetInt(std::string_view key, int fallback) { return ValueOr(key, fallback); }
float Prefs::GetFloat(std::string_view key, float fallback) { return ValueOr(key, fallback); }
std::string Prefs::GetString(std::string_view key, std::string_view fallback) {
  // T has to be std::string, the type that SetString stores.
  return ValueOr(key, std::string(fallback));
}

void Prefs::SetInt(std::string_view key, int value) { Table().Set(key, value); }
void Prefs::SetFloat(std::string_view key, float value) { Table().Set(key, value); }
void Prefs::SetString(std::string_view key, std::string_view value) { Table().Set(key, std::string(value)); }

bool Prefs::HasKey(std::string_view key) { return Table().Find(key); }
void Prefs::DeleteKey(std::string_view key) { Table().Erase(key); }

bool Prefs::WereLost() { return Store::Get().preferencesLost; }

const std::map<std::string, Prefs::Value, std::less<>>& Prefs::All() { return Table().rows; }
