#include "core/log/ReportsLog.h"

#include <stdexcept>

#include "core/format/Text.h"
#include "core/log/PrintLog.h"

namespace ReportsLog {

void AnalyticsLog(std::string_view message) {
  PrintLog::Log("Analytics Log: {}", message);
  OnAnalyticsLog.Raise(Truncate(message, 40, true));
}

void AnalyticsLog(std::string_view name, std::string_view parameterName, int value) {
  AnalyticsLog(name, parameterName, std::to_string(value));
}

void AnalyticsLog(std::string_view name, std::string_view parameterName, std::string_view value) {
  PrintLog::Log("Analytics Log: {}, param: {}, value: {}", name, parameterName, value);
  OnAnalyticsEventWithValue.Raise(Text::ToLower(name), Text::ToLower(parameterName), Text::ToLower(value));
}

void CrashLog(const std::string& log) { OnCrashLog.Raise(log); }

void CrashExceptionLog(const std::string& exceptionMessage) {
  OnCrashException.Raise(std::runtime_error("Our handled exception: " + exceptionMessage));
}

std::string Truncate(std::string_view inputStr, int maxLength, bool capitalize) {
  auto text = capitalize ? Text::ToUpper(inputStr) : std::string(inputStr);
  std::erase(text, ' ');
  return std::string(Text::Left(text, maxLength));
}

}  // namespace ReportsLog
