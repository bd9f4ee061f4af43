// Ways to spoil a stored or served value. Inside JSON, also JSON kept in a string, they reach every field.
#pragma once

#include <random>

#include "platform/Prefs.h"

enum class Damage {
  cutShort,
  wrongTypes,
  emptyLists,  // The innermost, so that the records around them still parse.
  emptyRecords,
  largest,
  smallest,
  zero,
  hugeFractions,  // Too much for a field that holds whole numbers.
  invalidUtf8,
  longTexts,
  scattered,  // A few fields of each value, each in its own way, and all of them still of the right type.
};

std::string Spoil(const std::string& text, Damage damage, std::mt19937_64& random);
Prefs::Value SpoilPreference(const Prefs::Value& value, Damage damage, std::mt19937_64& random);
