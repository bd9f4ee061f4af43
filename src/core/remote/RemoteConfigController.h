// The current text of every remote key: the shipped default, then what the last run cached, then what the
// server says. Nothing is fetched before the privacy policy is accepted, and a failed fetch changes nothing.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "core/util/Singleton.h"

struct RemoteData {
  std::string key, value;
  bool lazyLoad = false;  // A fetched value waits for the next start.
};

class RemoteConfigController : public Component, public Singleton<RemoteConfigController> {
 public:
  using Values = std::map<std::string, std::string>;
  using ParsedValue = std::variant<bool, std::int64_t, std::string>;

  static constexpr auto RemoteCacheKeyPrefix = "REMOTE_CACHE";

  // With an empty address a fetch succeeds with the defaults.
  explicit RemoteConfigController(std::string url = {}, std::vector<RemoteData> defaults = ShippedDefaults());
  static std::vector<RemoteData> ShippedDefaults();

  std::optional<std::string> FetchValue(std::string_view key) const;
  void SetDefaults(const std::string& key, std::string value) { _defaultValues[key] = std::move(value); }

  void CheckAndAssignRemoteData();
  void FetchRemoteConfig() { _fetching = Run(FetchAndApply()); }
  static ParsedValue TryParseValue(const std::string& value);

  Event<> OnRemoteConfigUpdated;

 protected:
  // Whether a fetched text reads as its key's value. One that does not is neither used nor cached.
  virtual bool Parses(std::string_view /*key*/, const std::string& /*text*/) const { return true; }

 private:
  void Awake() override;
  void Start() override { CheckAndAssignRemoteData(); }

  Sequence FetchAndApply();
  void ApplyConfigurations(const Values& values);

  std::string _url;
  std::vector<RemoteData> _remoteDatas;
  Values _defaultValues;
  Running _fetching;
};
