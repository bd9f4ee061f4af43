/*
 * Spoils stored values in a chosen way. Spoil parses a text as JSON where it can, SpoilFields
 * walks down through lists and records, and Number and Text replace the leaves. A string that
 * itself holds JSON goes back through Spoil, so nested records are reached as well. The dice come
 * from the caller, so the same seed and input give the same damage.
 */
#include "support/monkey/Damage.h"

#include <climits>
#include <nlohmann/json.hpp>

namespace {

using Value = nlohmann::ordered_json;
using Dice = std::mt19937_64;

constexpr auto kBadBytes = "\xff\xc3(\xed\xa0\x80\xf0\x9f";

Value Number(Damage damage, const Value& was, Dice& random) {
  switch (damage) {
    case Damage::wrongTypes: return "many";
    case Damage::largest: return INT_MAX;
    case Damage::smallest: return INT_MIN;
    case Damage::zero: return 0;
    case Damage::hugeFractions: return 3e38;
    // One number in five is replaced, the others stay as they were.
    case Damage::scattered:
      if (random() % 5 > 0) return was;
      return std::array{INT_MAX, INT_MIN, INT_MAX / 2, -1, 0, 1, 7, 100'000}[random() % 8];
    default: return was;
  }
}

Value Text(Damage damage, const std::string& was, Dice& random) {
  switch (damage) {
    case Damage::wrongTypes: return 7;
    case Damage::emptyRecords: return "";
    case Damage::longTexts: return was + std::string(3000, 'W');
    case Damage::scattered:
      if (random() % 8 > 0) return was;
      return std::array{"", "../x", "<b>{}%n", "gem", "0001-01-01", "9999-12-31T23:59:59"}[random() % 6];
    default: return was;
  }
}

// True if a list lies at any depth below the value. This is how the innermost lists are found:
// [[1],[2]] becomes [[],[]] and not [].
bool HoldsList(const Value& value) {
  return value.is_structured() &&
         std::any_of(value.begin(), value.end(), [](const Value& v) { return v.is_array() || HoldsList(v); });
}

void SpoilFields(Value& value, Damage damage, Dice& random) {
  if (value.is_number()) {
    value = Number(damage, value, random);
  } else if (value.is_boolean()) {
    if (damage == Damage::wrongTypes) value = Value::array();
    if (damage == Damage::scattered && random() % 4 == 0) value = !value;
  } else if (value.is_string()) {
    const std::string text = value;
    value = Value::accept(text) ? Value(Spoil(text, damage, random)) : Text(damage, text, random);
  } else if (value.is_array() && damage == Damage::emptyLists && !HoldsList(value)) {
    value.clear();
  } else if (value.is_structured()) {
    // The list grows or shrinks before the loop below starts, because a change of size during it
    // would break its iterators. A doubled entry is then spoiled on its own.
    if (value.is_array() && !value.empty() && damage == Damage::scattered && random() % 4 == 0)
      random() % 2 ? value.erase(random() % value.size()) : value.push_back(Value(value.front()));
    for (const auto& [name, part] : value.items()) {
      if (name == "hardUpdateAt") continue;  // It is meant to lock the player out.
      // Only a record that stands directly in a list is emptied. One inside another record is
      // walked through, so the outer structure remains.
      const bool empties = damage == Damage::emptyRecords && value.is_array() && part.is_object();
      empties ? part.clear() : SpoilFields(part, damage, random);
    }
  }
}

}  // namespace

std::string Spoil(const std::string& text, Damage damage, Dice& random) {
  // These two work on the raw text, since their result is no longer valid JSON and could not be
  // written by dump().
  if (damage == Damage::cutShort) return text.substr(0, text.size() / 2);
  if (damage == Damage::invalidUtf8) return std::string(text).insert(text.size() / 2, kBadBytes);

  Value value = Value::accept(text) ? Value::parse(text) : Value(text);
  // Times are kept as 64-bit numbers in text.
  if (value.is_number_integer() && value > INT_MAX &&
      (damage == Damage::largest || damage == Damage::smallest))
    return std::to_string(damage == Damage::largest ? INT64_MAX : INT64_MIN);
  SpoilFields(value, damage, random);
  // A string is given back without JSON quotes, so a plain text that was never JSON keeps its
  // form.
  return value.is_string() ? value.get<std::string>() : value.dump();
}

Prefs::Value SpoilPreference(const Prefs::Value& value, Damage damage, Dice& random) {
  if (const auto* text = std::get_if<std::string>(&value)) {
    if (damage == Damage::wrongTypes && !text->starts_with('{')) return 7;
    return Spoil(*text, damage, random);
  }
  const Value number =
      Number(damage, std::visit([](const auto& held) { return Value(held); }, value), random);
  if (number.is_string()) return number.get<std::string>();
  // A preference held as a float stays one even if the new number is whole: zero turns 2.2 into
  // 0.0f. An int becomes a float only when the damage is a fraction.
  if (number.is_number_float() || std::holds_alternative<float>(value)) return number.get<float>();
  return number.get<int>();
}
