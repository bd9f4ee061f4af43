// The preference store. Reads and writes go to memory; each frame's changes are stored as one transaction.
// A key that is missing or holds another type reads as the fallback.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace Prefs {

int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = "");

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);

bool HasKey(std::string_view key);
void DeleteKey(std::string_view key);

bool WereLost();  // This start found the store of an earlier one, but nothing readable in it.

using Value = std::variant<int, float, std::string>;
const std::map<std::string, Value, std::less<>>& All();

}  // namespace Prefs
