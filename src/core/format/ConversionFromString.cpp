#include "core/format/ConversionFromString.h"

#include "core/format/Text.h"
#include "core/log/PrintLog.h"
#include "platform/Device.h"

namespace ConversionFromString {

std::string ColorIt(std::string_view val, ColorType color) {
  static constexpr const char* kNames[] = {"Aqua",    "Black", "Blue",  "Brown",     "Cyan",   "Darkblue",
                                           "Fuchsia", "Green", "Grey",  "Lightblue", "Lime",   "Magenta",
                                           "Maroon",  "Navy",  "Olive", "Orange",    "Purple", "Red",
                                           "Silver",  "Teal",  "White", "Yellow"};
  return fmt::format("<Color={}>{}</Color>", kNames[static_cast<int>(color)], val);
}

int ToInt(std::string_view val) {
  const auto number = Text::Parse<int>(val);
  if (!number && !val.empty()) PrintLog::Error("Conversion error: {} is no integer", val);
  return number.value_or(0);
}

std::optional<std::string> ToUUID(std::string_view val) {
  if (val.size() < 32) {
    PrintLog::Warning("Error: converting to UUID: the text is too short");
    return {};
  }
  return fmt::format("{}-{}-{}-{}-{}", val.substr(0, 8), val.substr(8, 4), val.substr(12, 4),
                     val.substr(16, 4), val.substr(20, 12));
}

void CopyToClipboard(std::string_view str) { Device::SetClipboard(str); }

}  // namespace ConversionFromString
