// A settings file named on the command line, over the shipped one. Anything wrong in it must end the start
// with a message, never crash it. A file that is taken gives each key it names its value, and leaves the
// others as shipped; a file that is refused holds something wrong.
#include <map>
#include <nlohmann/json.hpp>
#include <variant>

#include "app/SettingsLoader.h"
#include "fuzz/FuzzHost.h"
#include "fuzz/Rules.h"
#include "platform/Platform.h"
#include "support/TempDir.h"

namespace {

using Member = std::variant<std::string Settings::*, bool Settings::*, std::string Settings::Ads::*,
                            std::string Settings::Links::*>;

// The keys that the settings file documents.
const std::map<std::string, Member> kKeys = {
    {"remoteConfigUrl", &Settings::remoteConfigUrl},
    {"bundleBaseUrl", &Settings::bundleBaseUrl},
    {"regionCheckUrl", &Settings::regionCheckUrl},
    {"ads.key", &Settings::Ads::key},
    {"ads.rewardedUnitId", &Settings::Ads::rewardedUnitId},
    {"ads.interstitialUnitId", &Settings::Ads::interstitialUnitId},
    {"ads.bannerUnitId", &Settings::Ads::bannerUnitId},
    {"ads.rectangleBannerUnitId", &Settings::Ads::rectangleBannerUnitId},
    {"ads.appOpenUnitId", &Settings::Ads::appOpenUnitId},
    {"links.privacy", &Settings::Links::privacy},
    {"links.terms", &Settings::Links::terms},
    {"links.website", &Settings::Links::website},
    {"links.about", &Settings::Links::about},
    {"links.feedback", &Settings::Links::feedback},
    {"links.store", &Settings::Links::store},
    {"showLogs", &Settings::showLogs},
    {"testMode", &Settings::testMode},
};

// A pointer to member says which field but not which object holds it, so the type of the pointer
// picks between the settings themselves, their ads and their links. The value comes back as JSON,
// so that a string or a flag compares with what the file holds by one ==.
nlohmann::json ValueOf(const Settings& settings, const Member& member) {
  return std::visit(
      [&](auto field) -> nlohmann::json {
        using Field = decltype(field);
        if constexpr (std::is_same_v<Field, std::string Settings::Ads::*>)
          return settings.ads.*field;
        else if constexpr (std::is_same_v<Field, std::string Settings::Links::*>)
          return settings.links.*field;
        else
          return settings.*field;
      },
      member);
}

// The values that a file should give, or nothing if it must be refused.
std::optional<std::map<std::string, nlohmann::json>> Expected(const nlohmann::json& object,
                                                              const std::string& prefix,
                                                              std::map<std::string, nlohmann::json> values) {
  // Text that did not parse arrives as a discarded value, which is no object, so it is refused
  // here, as are a list at the top and "ads": 5.
  if (!object.is_object()) return std::nullopt;
  for (const auto& [name, value] : object.items()) {
    const std::string key = prefix + name;
    // Sections open at the top level alone. {"ads": {"key": "k"}} comes back in with the prefix
    // "ads." and looks up "ads.key", while an "ads" inside "ads" becomes "ads.ads", which is no
    // known key.
    if (prefix.empty() && (key == "ads" || key == "links")) {
      // The values gathered so far move into the section and come back with its own written over
      // them. They are lost if the section is refused, but then the whole file is refused too.
      auto inner = Expected(value, key + '.', std::move(values));
      if (!inner) return std::nullopt;
      values = std::move(*inner);
      continue;
    }
    const auto known = kKeys.find(key);
    if (known == kKeys.end()) return std::nullopt;
    // The type of the field decides the type that the file must give: "testMode": 1 and
    // "testMode": "true" are both refused, and so is null for either type.
    const bool flag = std::holds_alternative<bool Settings::*>(known->second);
    if (flag ? !value.is_boolean() : !value.is_string()) return std::nullopt;
    values[key] = value;
  }
  return values;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // The function runs once for each input in one process, so the directory and the shipped
  // settings are made on the first run and kept. The file is written afresh each time.
  static const TempDir directory;
  static const std::string path = directory.PathOf("settings.json");
  static const Settings shipped = LoadSettings("");
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  directory.Write("settings.json", text);

  std::map<std::string, nlohmann::json> values;
  for (const auto& [key, member] : kKeys) values[key] = ValueOf(shipped, member);
  // The last argument turns exceptions off, so broken text yields a discarded value rather than a
  // throw outside the try below.
  const auto expected = Expected(nlohmann::json::parse(text, nullptr, false), "", values);
  // A StartError is the one accepted way to refuse a file. Another exception leaves the function
  // uncaught and ends the run as a crash.
  try {
    const Settings settings = LoadSettings(path);
    // This has to come before the loop, which reads through the optional.
    Fuzz::Require(expected.has_value(), "a file with an unknown key or a wrong type was taken");
    for (const auto& [key, member] : kKeys)
      Fuzz::Require(ValueOf(settings, member) == expected->at(key),
                    "a value is not the file's or the shipped one");
  } catch (const StartError&) {
    Fuzz::Require(!expected, "a file of known keys and types was refused");
  }
  Fuzz::EndInput();
  return 0;
}
