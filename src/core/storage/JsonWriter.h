// Builds JSON text straight from values. Use it through Json::Write.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>

#include "core/storage/Record.h"

// Chooses the JSON form of a value from its type at compile time and recurses into records, maps
// and lists. A record calls back into Fields through VisitFields, which pairs each value with the
// next name from the macro's text. The private calls append to one string, so a writer serves for
// one text, and Take ends its use.
class JsonWriter {
 public:
  explicit JsonWriter(bool pretty) : _pretty(pretty) {}

  template <class T>
  void Write(const T& value) {
    // Must come before the integral case, which would write a bool as a number.
    if constexpr (std::is_same_v<T, bool>) {
      _text += value ? "true" : "false";
    } else if constexpr (std::is_enum_v<T> || std::is_integral_v<T>) {
      Number(static_cast<std::int64_t>(value));
    } else if constexpr (std::is_floating_point_v<T>) {
      // A float keeps its own overload, so 0.1f is written as 0.1 and not with the digits of a
      // double.
      Number(value);
    } else if constexpr (std::is_convertible_v<T, std::string_view>) {
      // Must come before the list case, since a std::string is also a container of characters.
      String(value);
    } else if constexpr (requires { value.VisitFields(*this); }) {
      Open('{');
      value.VisitFields(*this);
      Close('}');
    } else if constexpr (requires { typename T::mapped_type; }) {
      Open('{');
      for (const auto& [key, item] : value) Member(key, item);
      Close('}');
    } else {
      Open('[');
      // Naming the type turns the proxies of a std::vector<bool> into real bools.
      for (const typename T::value_type& item : value) {
        Separate();
        Write(item);
      }
      Close(']');
    }
  }
  template <class T>
  void Write(const std::optional<T>& value) {
    if (value) return Write(*value);
    // On reading, null makes an optional empty again.
    _text += "null";
  }

  template <class... Values>
  void Fields(std::string_view names, const Values&... values) {
    (Member(TakeFieldName(names), values), ...);
  }

  std::string Take() { return std::move(_text); }

 private:
  template <class T>
  void Member(std::string_view name, const T& value) {
    Key(name);
    Write(value);
  }

  void Number(std::int64_t value);
  void Number(float value);
  void Number(double value);
  void String(std::string_view text);
  void Key(std::string_view name);
  void Open(char bracket);
  void Close(char bracket);
  void Separate();
  void BreakLine();

  std::string _text;
  // _first is true from Open until the container gets its first item.
  bool _pretty, _first = true;
  int _depth = 0;
};
