/*
 * Subscribes to the events of ReportsLog and passes them to AppServices, so that features can
 * report without knowing this class. Each overload of LogEvent also writes a line to the log
 * before it sends the event.
 */
#include "core/analytics/AnalyticsController.h"

#include "core/log/PrintLog.h"
#include "core/log/ReportsLog.h"

void AnalyticsController::Start() {
  // Static, so that a later controller replaces the forwarders instead of doubling every event.
  static Subscription names, values;
  names = ReportsLog::OnAnalyticsLog.Subscribe([](const auto& name) { LogEvent(name); });
  // Generic, so that the types of the event's arguments choose the LogEvent overload.
  values = ReportsLog::OnAnalyticsEventWithValue.Subscribe([](const auto&... texts) { LogEvent(texts...); });
}

void AnalyticsController::LogEvent(const std::string& message) {
  PrintLog::Log("logging analytics event: {}", message);
  AppServices::LogEvent(message);
}

void AnalyticsController::LogEvent(const std::string& key, const std::string& param,
                                   const std::string& value) {
  PrintLog::Log("logging analytics event: {}_{}_{}", key, param, value);
  AppServices::LogEvent(key, {{param, value}});
}

void AnalyticsController::LogEvent(const std::string& key, const std::string& param, int value) {
  PrintLog::Log("logging analytics event: {}_{}_{}", key, param, value);
  // Widened explicitly, as the parameter is passed as a 64-bit integer.
  AppServices::LogEvent(key, {{param, std::int64_t{value}}});
}

void AnalyticsController::LogEvent(const std::string& key,
                                   const std::vector<AppServices::Parameter>& parameters) {
  PrintLog::Log("logging analytics event: {}_paramCount:{}", key, parameters.size());
  AppServices::LogEvent(key, parameters);
}

void AnalyticsController::LogCustomCrashEvent(const std::exception& e) {
  // The prefix tells these reports from those of LogCrashException, which sends the bare text:
  // "disk full" becomes "Our-handled disk full".
  const auto message = std::string("Our-handled ") + e.what();
  PrintLog::Warning(message);
  AppServices::LogNonFatal(message);
}
