// Small operations on UTF-8 text. Letter case and blanks are those of ASCII.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Text {

std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
std::string_view Trim(std::string_view text);
std::string_view Left(std::string_view text, int length);  // In UTF-16 units, but never half a character.

// The whole text as a bool, an int, an int64_t or a finite float, with blanks around it allowed.
template <class T>
std::optional<T> Parse(std::string_view text);
template <>
std::optional<bool> Parse(std::string_view text);

// "True" or "False", as in event names and remote values.
constexpr const char* FromBool(bool value) { return value ? "True" : "False"; }

}  // namespace Text
