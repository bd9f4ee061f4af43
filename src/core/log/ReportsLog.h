// The relay for analytics events, breadcrumbs and handled exceptions. What nobody listens to is dropped.
#pragma once

#include <exception>
#include <string>
#include <string_view>

#include "engine/scene/Event.h"

namespace ReportsLog {

inline Event<const std::string&> OnCrashLog;
inline Event<const std::exception&> OnCrashException;
inline Event<const std::string&> OnAnalyticsLog;
inline Event<const std::string&, const std::string&, const std::string&> OnAnalyticsEventWithValue;

// Subscribers get the name without blanks, in upper case and cut to 40 characters.
void AnalyticsLog(std::string_view message);
// Subscribers get all three texts in lower case.
void AnalyticsLog(std::string_view name, std::string_view parameterName, int value);
void AnalyticsLog(std::string_view name, std::string_view parameterName, std::string_view value);

void CrashLog(const std::string& log);
void CrashExceptionLog(const std::string& exceptionMessage);

std::string Truncate(std::string_view inputStr, int maxLength, bool capitalize);

}  // namespace ReportsLog
