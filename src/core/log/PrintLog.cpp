#include "core/log/PrintLog.h"

#include "core/format/ConversionFromString.h"
#include "platform/Console.h"

void PrintLog::Write(Level level, const Text& text) {
  auto line = text.value_or("null");
  switch (level) {
    case Level::Info: Console::Info(line); break;
    case Level::Warning: Console::Warning(line); break;
    case Level::Error: Console::Error(line); break;
  }
  if (text && level != Level::Info)
    line = ConversionFromString::ColorIt(line, level == Level::Warning ? ColorType::Orange : ColorType::Red);
  OnLogMessage.Raise(line);
}
