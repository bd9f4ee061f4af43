// Converts one record into another, carrying over the fields of equal name. Throws when their types clash.
#pragma once

#include <stdexcept>

#include "core/storage/Json.h"

template <class T1, class T2>
struct CastHelper {
  static T2 ToSecondClass(const T1& from) {
    if (auto converted = Json::Parse<T2>(Json::Write(from))) return std::move(*converted);
    const std::runtime_error failure("The records disagree about a field's type");
    Console::Error(failure.what());
    throw failure;
  }
};
