// One value of a parsed JSON text, which fills typed values. Use it through Json::Parse.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/storage/Record.h"

// Takes a value of any type: a string as it is, anything else as its JSON text.
struct JsonText {
  std::string text;
};

class JsonReader {
 public:
  static std::optional<JsonReader> Parse(std::string_view text);

  // These return false when the value has another type or does not fit.
  bool Read(bool& out) const;
  bool Read(std::int64_t& out) const;
  bool Read(float& out) const;
  bool Read(double& out) const;
  bool Read(std::string& out) const;
  bool Read(JsonText& out) const;

  template <class T>
  bool Read(std::optional<T>& out) const {
    out.reset();
    return IsNull() || Read(out.emplace());
  }
  template <class T>
  bool Read(std::vector<T>& out) const {
    const auto length = ArrayLength();
    if (!length) return false;
    out.clear();
    for (std::size_t i = 0; i < *length; ++i) {
      T item{};
      if (!Element(i).Read(item)) return false;
      out.push_back(std::move(item));
    }
    return true;
  }
  template <class T, std::size_t N>
  bool Read(std::array<T, N>& out) const {
    if (ArrayLength() != N) return false;
    for (std::size_t i = 0; i < N; ++i)
      if (!Element(i).Read(out[i])) return false;
    return true;
  }
  template <class T>
  bool Read(T& out) const {
    if constexpr (std::is_enum_v<T>) {
      return ReadInteger<std::underlying_type_t<T>>(out);
    } else if constexpr (std::is_integral_v<T>) {
      return ReadInteger<T>(out);
    } else if constexpr (requires { typename T::mapped_type; }) {
      out.clear();
      for (const auto& key : Keys())
        if (!Member(key)->Read(out[key])) return false;
      return IsObject();
    } else {
      FieldReader fields{*this, IsObject()};
      out.VisitFields(fields);
      return fields.ok;
    }
  }

 private:
  struct FieldReader {
    template <class... Values>
    void Fields(std::string_view names, Values&... values) {
      ok = ok && (Field(TakeFieldName(names), values) && ...);
    }
    template <class T>
    bool Field(std::string_view name, T& out) const {
      const auto member = object.Member(name);
      return !member || member->Read(out) || member->IsNull();
    }

    const JsonReader& object;
    bool ok;
  };

  template <class Integer, class T>
  bool ReadInteger(T& out) const {
    std::int64_t wide = 0;
    if (!Read(wide) || !std::in_range<Integer>(wide)) return false;
    out = static_cast<T>(wide);
    return true;
  }

  explicit JsonReader(const void* value) : _value(value) {}

  bool IsNull() const;
  bool IsObject() const;
  std::optional<std::size_t> ArrayLength() const;
  JsonReader Element(std::size_t index) const;
  std::optional<JsonReader> Member(std::string_view name) const;
  std::vector<std::string> Keys() const;

  const void* _value;                     // Untyped, to keep the parser's header out of every record's user.
  std::shared_ptr<const void> _document;  // Held by the root only.
};
