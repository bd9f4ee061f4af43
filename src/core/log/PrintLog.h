// The switchable logger. Each level takes one value, or a format string with its arguments, and builds no
// text while logging is off. A missing value is written as "null".
#pragma once

#include <fmt/core.h>

#include <optional>
#include <string>

#include "engine/scene/Event.h"

class PrintLog {
 public:
  template <class... Args>
  static void Log(const Args&... log) {
    if (_canPrintLog) Write(Level::Info, ToText(log...));
  }
  template <class... Args>
  static void Warning(const Args&... log) {
    if (_canPrintLog) Write(Level::Warning, ToText(log...));
  }
  template <class... Args>
  static void Error(const Args&... log) {
    if (_canPrintLog) Write(Level::Error, ToText(log...));
  }

  static void StartLog() { _canPrintLog = true; }
  static void StopLog() { _canPrintLog = false; }
  static void TestUrlIs(std::optional<std::string> log) { Write(Level::Info, log); }  // Even when off.

  // Warnings and errors arrive in colour tags.
  static inline Event<const std::string&> OnLogMessage;

 private:
  enum class Level { Info, Warning, Error };
  using Text = std::optional<std::string>;

  static Text ToText(std::nullptr_t) { return {}; }
  template <class T>
  static Text ToText(const std::optional<T>& value) {
    return value ? ToText(*value) : Text();
  }
  template <class T>
  static Text ToText(const T& value) {
    return fmt::format("{}", value);
  }
  template <class First, class... Rest>
  static Text ToText(std::string_view format, const First& first, const Rest&... rest) {
    return fmt::format(fmt::runtime(format), first, rest...);
  }

  static void Write(Level level, const Text& text);

  static inline bool _canPrintLog = true;
};
