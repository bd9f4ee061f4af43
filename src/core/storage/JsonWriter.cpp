/*
 * Appends the pieces of JSON text to one string. Open, Separate and Close share the depth and the
 * first-item flag, which place commas and, in pretty mode, line breaks. Strings are escaped and
 * checked as UTF-8 on the way, since JSON parsers may refuse malformed bytes.
 */
#include "core/storage/JsonWriter.h"

#include <fmt/core.h>

#include <charconv>
#include <cmath>

namespace {

template <class T>
void AppendNumber(std::string& text, T value) {
  // The shortest text that reads back as the same value takes at most 24 characters for a double
  // and 20 for a 64-bit integer.
  char digits[32];
  text.append(digits, std::to_chars(digits, digits + sizeof digits, value).ptr);
}

// The length of the well-formed multi-byte UTF-8 character at the front, or 0.
std::size_t CharacterLength(std::string_view text) {
  const unsigned char lead = text[0];
  const std::size_t length = lead >= 0xf8 ? 0 : lead >= 0xf0 ? 4 : lead >= 0xe0 ? 3 : lead >= 0xc0 ? 2 : 0;
  if (length == 0 || length > text.size()) return 0;
  // Keeps the payload bits of the lead byte: 0xC3 0xA9 gives 3, then 3 << 6 | 0x29 = 0xE9.
  char32_t code = lead & (0x7f >> length);
  for (const unsigned char next : text.substr(1, length - 1)) {
    if ((next & 0xc0) != 0x80) return 0;
    code = code << 6 | (next & 0x3f);
  }
  // Refuses overlong forms: 0xC0 0x80 decodes to 0, below the 0x80 that two bytes must reach.
  constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
  const bool surrogate = code >= 0xd800 && code <= 0xdfff;
  return code >= kSmallest[length] && code <= 0x10ffff && !surrogate ? length : 0;
}

}  // namespace

void JsonWriter::Number(std::int64_t value) { AppendNumber(_text, value); }

// JSON has no form for an infinity or a NaN, and one such field must not make a whole file unreadable.
void JsonWriter::Number(float value) { AppendNumber(_text, std::isfinite(value) ? value : 0); }
void JsonWriter::Number(double value) { AppendNumber(_text, std::isfinite(value) ? value : 0); }

void JsonWriter::String(std::string_view text) {
  _text += '"';
  for (std::size_t i = 0; i < text.size(); ++i) {
    const unsigned char c = text[i];
    if (c == '"' || c == '\\') {
      _text += '\\';
      _text += text[i];
    } else if (c < 0x20) {
      _text += fmt::format("\\u{:04x}", c);
    } else if (c < 0x80) {
      _text += text[i];
    } else if (const auto length = CharacterLength(text.substr(i))) {
      _text += text.substr(i, length);
      // The loop adds the last step itself.
      i += length - 1;
    } else {
      // Replaces one byte and goes on with the next, so a character cut off after two bytes gives
      // two marks.
      _text += "\uFFFD";
    }
  }
  _text += '"';
}

void JsonWriter::Key(std::string_view name) {
  Separate();
  String(name);
  _text += ':';
  if (_pretty) _text += ' ';
}

void JsonWriter::Open(char bracket) {
  _text += bracket;
  ++_depth;
  _first = true;
}

void JsonWriter::Close(char bracket) {
  --_depth;
  // The depth has already dropped, so the bracket lines up with its opening line; an empty
  // container stays closed up, as [].
  if (!_first) BreakLine();
  _text += bracket;
  // The container just closed is an item of the one around it, so a comma must precede the next.
  _first = false;
}

void JsonWriter::Separate() {
  if (!_first) _text += ',';
  _first = false;
  BreakLine();
}

void JsonWriter::BreakLine() {
  if (_pretty) _text.append("\n").append(_depth * 4, ' ');
}
