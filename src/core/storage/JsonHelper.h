// Lists as JSON text, bare ([1,2]) or wrapped ({"Items":[1,2]}). Text that does not parse gives nothing.
#pragma once

#include "core/storage/Json.h"

namespace JsonHelper {

template <class T>
struct Wrapper {
  std::optional<std::vector<T>> Items;
  RECORD_FIELDS(Items)
};

template <class T>
std::optional<std::vector<T>> FromJson(std::string_view json) {
  return Json::Parse<std::vector<T>>(json);
}

template <class T>
std::string ToJsonForNonClassArray(const std::vector<T>& singleArray) {
  return Json::Write(singleArray);
}

template <class T>
std::optional<std::vector<T>> FromJsonWithObject(std::string_view json) {
  return Json::Parse<Wrapper<T>>(json).value_or(Wrapper<T>{}).Items;
}

template <class T>
std::string ToJson(const std::vector<T>& array, bool prettyPrint = false) {
  return Json::Write(Wrapper<T>{array}, prettyPrint);
}

}  // namespace JsonHelper
