#include "core/format/Text.h"

#include <charconv>
#include <cmath>

#include "engine/draw/Utf8.h"

namespace Text {
namespace {

std::string MapLetters(std::string_view text, char from, char to) {
  std::string mapped(text);
  for (char& c : mapped)
    if (c >= from && c < from + 26) c = static_cast<char>(c - from + to);
  return mapped;
}

}  // namespace

std::string ToLower(std::string_view text) { return MapLetters(text, 'A', 'a'); }
std::string ToUpper(std::string_view text) { return MapLetters(text, 'a', 'A'); }

std::string_view Trim(std::string_view text) {
  constexpr auto kBlanks = " \t\n\v\f\r";
  const auto first = text.find_first_not_of(kBlanks);
  return first == text.npos ? "" : text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::string_view Left(std::string_view text, int length) {
  for (std::string_view rest = text; !rest.empty();) {
    const std::size_t kept = text.size() - rest.size();
    length -= Utf8::Take(rest) > 0xffff ? 2 : 1;
    if (length < 0) return text.substr(0, kept);
  }
  return text;
}

template <>
std::optional<bool> Parse(std::string_view text) {
  const auto word = ToLower(Trim(text));
  if (word != "true" && word != "false") return {};
  return word == "true";
}

template <class T>
std::optional<T> Parse(std::string_view text) {
  text = Trim(text);
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  T value{};
  const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
  if (error != std::errc() || end != text.end() || !std::isfinite(value)) return {};
  return value;
}

template std::optional<int> Parse(std::string_view);
template std::optional<std::int64_t> Parse(std::string_view);
template std::optional<float> Parse(std::string_view);

}  // namespace Text
