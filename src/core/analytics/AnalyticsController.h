// Forwards the relay's events to the analytics service, from its start to the end of the run, and reports to
// the crash reporter.
#pragma once

#include <exception>

#include "core/util/Singleton.h"
#include "platform/AppServices.h"

class AnalyticsController : public Component, public Singleton<AnalyticsController> {
 public:
  static void LogEvent(const std::string& message);
  static void LogEvent(const std::string& key, const std::string& param, const std::string& value);
  static void LogEvent(const std::string& key, const std::string& param, int value);
  static void LogEvent(const std::string& key, const std::vector<AppServices::Parameter>& parameters);

  static void LogCrash(const std::string& message) { AppServices::LogBreadcrumb(message); }
  static void LogCrashException(const std::exception& e) { AppServices::LogNonFatal(e.what()); }
  static void LogCustomCrashEvent(const std::exception& e);

 private:
  void Start() override;
};
