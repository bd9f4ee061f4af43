// Reads UTF-8 that may be damaged.
#pragma once

#include <bit>
#include <string_view>

namespace Utf8 {

inline constexpr char32_t kInvalid = 0xfffd;

// Removes the first character of a text that is not empty. A damaged one costs a single byte.
inline char32_t Take(std::string_view& text) {
  const auto lead = static_cast<unsigned char>(text.front());
  text.remove_prefix(1);
  if (lead < 0x80) return lead;
  const std::size_t following = std::countl_one(lead) - 1;
  if (following < 1 || following > 3 || following > text.size()) return kInvalid;
  char32_t code = lead & (0x3f >> following);
  for (char byte : text.substr(0, following)) {
    if ((byte & 0xc0) != 0x80) return kInvalid;
    code = code << 6 | (byte & 0x3f);
  }
  constexpr char32_t kLeast[] = {0, 0x80, 0x800, 0x10000};
  if (code < kLeast[following] || code > 0x10ffff || (code >= 0xd800 && code < 0xe000)) return kInvalid;
  text.remove_prefix(following);
  return code;
}

}  // namespace Utf8
