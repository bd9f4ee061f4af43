/*
 * Parses JSON text with nlohmann::json and answers typed questions about one value at a time.
 * Parse makes the root reader, which owns the document; Element and Member give readers that only
 * point into it, so they must not outlive the root. The templates in the header build records,
 * lists and maps from these calls. A refused value is reported as false, not thrown.
 */
#include "core/storage/JsonReader.h"

#include <cmath>
#include <nlohmann/json.hpp>

namespace {

using Value = nlohmann::json;

const Value& As(const void* value) { return *static_cast<const Value*>(value); }

// Writing a value back out recurses, so depth must be bounded. No record of ours comes near the limit.
bool IsTooDeep(std::string_view text) {
  // Counts open brackets outside strings and stops early: 65 nested arrays reach depth 65 and are
  // refused.
  constexpr int kMaxDepth = 64;
  int depth = 0;
  bool quoted = false;
  for (std::size_t i = 0; i < text.size() && depth <= kMaxDepth; ++i) {
    const char c = text[i];
    if (c == '"') quoted = !quoted;
    if (quoted) {
      // Skips the character after a backslash, so an escaped quote does not end the string.
      i += c == '\\';
    } else {
      depth += (c == '[' || c == '{') - (c == ']' || c == '}');
    }
  }
  return depth > kMaxDepth;
}

}  // namespace

std::optional<JsonReader> JsonReader::Parse(std::string_view text) {
  if (IsTooDeep(text)) return {};
  // With exceptions off, malformed or empty text gives a discarded value instead of throwing.
  auto document = std::make_shared<Value>(Value::parse(text, nullptr, false));
  if (document->is_discarded()) return {};
  JsonReader root(document.get());
  root._document = std::move(document);
  return root;
}

bool JsonReader::Read(bool& out) const {
  if (!As(_value).is_boolean()) return false;
  out = As(_value).get<bool>();
  return true;
}

bool JsonReader::Read(std::int64_t& out) const {
  const auto& value = As(_value);
  // A number written with a fraction, such as 1.0, is not an integer and is refused.
  if (!value.is_number_integer()) return false;
  // 9223372036854775808 is parsed as unsigned and would turn negative in the conversion below.
  if (value.is_number_unsigned() && !std::in_range<std::int64_t>(value.get<std::uint64_t>())) return false;
  out = value.get<std::int64_t>();
  return true;
}

bool JsonReader::Read(float& out) const {
  double wide = 0;
  // Goes through double to catch a number too large for a float, such as 1e39, before anything is
  // stored.
  if (!Read(wide) || !std::isfinite(static_cast<float>(wide))) return false;
  out = static_cast<float>(wide);
  return true;
}

bool JsonReader::Read(double& out) const {
  if (!As(_value).is_number()) return false;
  out = As(_value).get<double>();
  return true;
}

bool JsonReader::Read(std::string& out) const {
  if (!As(_value).is_string()) return false;
  out = As(_value).get_ref<const std::string&>();
  return true;
}

bool JsonReader::Read(JsonText& out) const {
  // A string loses its quotes, while 42 becomes "42" and null becomes "null".
  if (!Read(out.text)) out.text = As(_value).dump();
  return true;
}

bool JsonReader::IsNull() const { return As(_value).is_null(); }
bool JsonReader::IsObject() const { return As(_value).is_object(); }

std::optional<std::size_t> JsonReader::ArrayLength() const {
  if (!As(_value).is_array()) return {};
  return As(_value).size();
}

// The index is not checked, so keep it below ArrayLength().
JsonReader JsonReader::Element(std::size_t index) const { return JsonReader(&As(_value)[index]); }

std::optional<JsonReader> JsonReader::Member(std::string_view name) const {
  // On a value that is not an object, find returns end(), so the member counts as absent.
  const auto found = As(_value).find(name);
  if (found == As(_value).end()) return {};
  return JsonReader(&*found);
}

std::vector<std::string> JsonReader::Keys() const {
  std::vector<std::string> keys;
  // The map reader dereferences Member(key) for each key, so keys may come only from an object;
  // items() would also walk an array.
  if (IsObject())
    for (const auto& member : As(_value).items()) keys.push_back(member.key());
  return keys;
}
