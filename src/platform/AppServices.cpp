/*
 * Appends events, breadcrumbs and errors to a local journal as JSON lines, and keeps a push token
 * and topic subscriptions in the preferences. The logging functions all go through Record, which
 * drops everything until Start has been called. Events must also pass the collection flag, which
 * breadcrumbs and errors ignore.
 */
#include "platform/AppServices.h"

#include <fmt/core.h>

#include <cmath>
#include <random>

#include "platform/Clock.h"
#include "platform/Files.h"
#include "platform/Prefs.h"

namespace AppServices {
namespace {

constexpr std::size_t kJournalBytes = 256 << 10;
constexpr auto kTokenKey = "app_services_token";

bool started = false, collecting = false;

std::string TopicKey(std::string_view topic) { return fmt::format("app_services_topic_{}", topic); }

std::string ToJson(std::int64_t number) { return std::to_string(number); }
// JSON has no notation for NaN or infinity, so they become null and the line stays readable to a
// parser.
std::string ToJson(double number) { return std::isfinite(number) ? fmt::format("{}", number) : "null"; }
std::string ToJson(std::string_view text) {
  std::string quoted = "\"";
  for (const unsigned char c : text)
    quoted += c < 0x20 || c == '"' || c == '\\' ? fmt::format("\\u{:04x}", c) : std::string(1, c);
  return quoted + '"';
}

// `more` is inserted as it stands, so it must be ready JSON that begins with a comma.
void Record(std::string_view kind, std::string_view text, std::string_view more = "") {
  if (!started) return;
  const auto time = Clock::UtcNow().time_since_epoch().count();
  Files::AppendLine(kJournalFile, fmt::format(R"({{"time":{},"{}":{}{}}})", time, kind, ToJson(text), more),
                    kJournalBytes);
}

}  // namespace

void Start() { started = true; }
void SetAnalyticsCollectionEnabled(bool enabled) { collecting = enabled; }

void LogEvent(std::string_view name, const std::vector<Parameter>& parameters) {
  if (!collecting) return;
  std::string members;
  for (const auto& [key, value] : parameters) {
    if (!members.empty()) members += ',';
    members += ToJson(key) + ':' + std::visit([](const auto& v) { return ToJson(v); }, value);
  }
  Record("event", name, members.empty() ? "" : R"(,"parameters":{)" + members + '}');
}

void LogBreadcrumb(std::string_view message) { Record("breadcrumb", message); }
void LogNonFatal(std::string_view message) { Record("error", message); }

std::string PushToken() {
  if (!started) return {};
  // Four 32-bit draws make 32 hex digits, which are stored once and returned from then on.
  if (Prefs::GetString(kTokenKey).empty()) {
    std::random_device entropy;  // Not the game's seeded source: a token must not be guessable.
    Prefs::SetString(kTokenKey,
                     fmt::format("{:08x}{:08x}{:08x}{:08x}", entropy(), entropy(), entropy(), entropy()));
  }
  return Prefs::GetString(kTokenKey);
}

bool SetSubscribed(std::string_view topic, bool subscribed) {
  if (started) Prefs::SetInt(TopicKey(topic), subscribed);
  return started;
}

// Answers from the preferences even before Start, so a subscription from an earlier run still
// shows.
bool IsSubscribed(std::string_view topic) { return Prefs::GetInt(TopicKey(topic)) == 1; }

}  // namespace AppServices
