// Analytics, crash reports and push messaging. This stand-in keeps everything on the device: events and
// reports as JSON lines in a file of bounded size, the token and the topics in the preferences. Until it has
// been started it records nothing and refuses every request.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace AppServices {

inline constexpr auto kJournalFile = "analytics.jsonl";

struct Parameter {
  std::string name;
  std::variant<std::string, std::int64_t, double> value;
};

void Start();  // Only after the player's consent.
void SetAnalyticsCollectionEnabled(bool enabled);

void LogEvent(std::string_view name, const std::vector<Parameter>& parameters = {});
void LogBreadcrumb(std::string_view message);
void LogNonFatal(std::string_view message);

std::string PushToken();                                      // Made on first use; empty when refused.
bool SetSubscribed(std::string_view topic, bool subscribed);  // False when refused.
bool IsSubscribed(std::string_view topic);

}  // namespace AppServices
