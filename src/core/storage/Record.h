// Makes a struct a record that Json can write and read, by listing its stored fields in order:
//
//   struct Rule { int interval = 60; bool show = true; RECORD_FIELDS(interval, show) };
//   struct BannerRule : Rule { float delay = 0; RECORD_FIELDS_AFTER(Rule, delay) };
//
// A field is a bool, a number, an enumeration, a string, another record, or a vector, array, optional or
// string-keyed map of those. The struct stays an aggregate.
#pragma once

#include <string_view>

#define RECORD_FIELDS(...) RECORD_VISITORS(visitor.Fields(#__VA_ARGS__, __VA_ARGS__))

// The fields of `Base` come first.
#define RECORD_FIELDS_AFTER(Base, ...) \
  RECORD_VISITORS(Base::VisitFields(visitor); visitor.Fields(#__VA_ARGS__, __VA_ARGS__))

#define RECORD_VISITORS(...)                 \
  template <class Visitor>                   \
  void VisitFields(Visitor& visitor) {       \
    __VA_ARGS__;                             \
  }                                          \
  template <class Visitor>                   \
  void VisitFields(Visitor& visitor) const { \
    __VA_ARGS__;                             \
  }

// Takes the first name off a list such as "a, b, c".
constexpr std::string_view TakeFieldName(std::string_view& names) {
  while (names.starts_with(',') || names.starts_with(' ')) names.remove_prefix(1);
  const auto name = names.substr(0, names.find_first_of(", "));
  names.remove_prefix(name.size());
  return name;
}
