/*
 * Holds one text per key and replaces it in stages. The constructor copies the given entries into
 * the default values, Start overlays the cached texts, and a fetch merges the server's document
 * over the defaults before applying and caching the result. Awake starts that fetch at once if the
 * policy is already accepted, otherwise the acceptance event does. Listeners learn of new texts
 * through OnRemoteConfigUpdated, raised once per applied fetch.
 */
#include "core/remote/RemoteConfigController.h"

#include "core/format/Text.h"
#include "core/log/PrintLog.h"
#include "core/state/PrivacyPolicy.h"
#include "core/storage/Json.h"
#include "engine/time/Fetch.h"
#include "platform/Prefs.h"

namespace {

using ParsedValue = RemoteConfigController::ParsedValue;
using Document = std::map<std::string, JsonText>;

std::string ToText(const ParsedValue& value) {
  if (const auto* flag = std::get_if<bool>(&value)) return Text::FromBool(*flag);
  if (const auto* number = std::get_if<std::int64_t>(&value)) return std::to_string(*number);
  return std::get<std::string>(value);
}

void LogValue(const std::string& key, const ParsedValue& value) {
  // In the order of the ParsedValue alternatives, since index() picks the name.
  constexpr const char* kKinds[] = {"Boolean", "Long", "String"};
  const bool secret = key == "notification_data";  // It holds the registration key.
  PrintLog::Log("Remote Config Key: {}, {} Value: {}", key, kKinds[value.index()],
                secret ? "(hidden)" : ToText(value));
}

}  // namespace

RemoteConfigController::RemoteConfigController(std::string url, std::vector<RemoteData> defaults)
    : _url(std::move(url)), _remoteDatas(std::move(defaults)) {
  for (const auto& entry : _remoteDatas) SetDefaults(entry.key, entry.value);
}

std::vector<RemoteData> RemoteConfigController::ShippedDefaults() {
  std::vector<RemoteData> defaults;
  for (const auto& [key, value] : Json::LoadAsset<Document>("data/remote_defaults.json"))
    defaults.push_back({key, value.text});
  return defaults;
}

void RemoteConfigController::Awake() {
  Listen(PrivacyPolicy::OnPrivacyPolicyAccepted, &RemoteConfigController::FetchRemoteConfig);
  if (PrivacyPolicy::IsPrivacyPolicyAccepted()) FetchRemoteConfig();
}

std::optional<std::string> RemoteConfigController::FetchValue(std::string_view key) const {
  for (const auto& entry : _remoteDatas)
    if (entry.key == key) return entry.value;
  return {};
}

void RemoteConfigController::CheckAndAssignRemoteData() {
  // An empty cached text counts as none, so the value already held stays.
  for (auto& entry : _remoteDatas)
    if (auto cached = Prefs::GetString(RemoteCacheKeyPrefix + entry.key); !cached.empty())
      entry.value = std::move(cached);
}

ParsedValue RemoteConfigController::TryParseValue(const std::string& value) {
  // The order decides the kind: a flag is tried first, then a whole number; anything else, such as
  // a JSON record, stays text.
  if (const auto flag = Text::Parse<bool>(value)) return *flag;
  if (const auto number = Text::Parse<std::int64_t>(value)) return *number;
  return value;
}

Sequence RemoteConfigController::FetchAndApply() {
  // Starting from the defaults means that a key absent from the answer returns to its default,
  // even where an older value was cached.
  auto values = _defaultValues;
  if (_url.empty()) {
    co_await NextFrame();  // As late as a server's answer: after Start has applied the cache.
  } else {
    const HttpRequest request{.url = _url, .maxBytes = 1 << 20};
    const auto response = co_await Fetch(request);
    const auto fetched = response.Ok() ? Json::Parse<Document>(response.body) : std::nullopt;
    if (!fetched) co_return Console::Error("Remote config fetch encountered an error.");
    for (const auto& [key, value] : *fetched) values[key] = value.text;
  }
  ApplyConfigurations(values);
}

void RemoteConfigController::ApplyConfigurations(const Values& values) {
  for (const auto& [key, text] : values) {
    const auto value = TryParseValue(text);
    LogValue(key, value);
    if (!Parses(key, ToText(value))) continue;
    for (auto& entry : _remoteDatas) {
      if (entry.key != key) continue;
      // A lazy entry keeps its text for this run; the new one still goes into the cache, where
      // CheckAndAssignRemoteData finds it at the next start.
      if (!entry.lazyLoad) entry.value = ToText(value);
      Prefs::SetString(RemoteCacheKeyPrefix + key, ToText(value));
    }
  }
  OnRemoteConfigUpdated.Raise();
  Console::Info("FetchComplete");
}
