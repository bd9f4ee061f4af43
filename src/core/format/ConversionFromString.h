// Conversions of a text: into colour tags, an integer, a UUID, the clipboard.
#pragma once

#include <optional>
#include <string>
#include <string_view>

// clang-format off
enum class ColorType {
  Aqua, Black, Blue, Brown, Cyan, Darkblue, Fuchsia, Green, Grey, Lightblue, Lime,
  Magenta, Maroon, Navy, Olive, Orange, Purple, Red, Silver, Teal, White, Yellow,
};
// clang-format on

namespace ConversionFromString {

std::string ColorIt(std::string_view val, ColorType color);
int ToInt(std::string_view val);                          // 0 when it is no integer.
std::optional<std::string> ToUUID(std::string_view val);  // Needs 32 characters.
void CopyToClipboard(std::string_view str);

}  // namespace ConversionFromString
