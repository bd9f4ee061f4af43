/*
 * Fills a Settings from the shipped JSON file and then, if a path is given, from a second file
 * laid over it. Both go through the same steps: read, parse, then walk the keys against a table
 * that maps dotted names to the members they set. A key outside the table or a value of another
 * type stops the load with a StartError that carries the file's path.
 */
#include "app/SettingsLoader.h"

#include <fmt/core.h>

#include <cstring>
#include <map>
#include <nlohmann/json.hpp>
#include <variant>

#include "platform/Files.h"
#include "platform/Platform.h"

namespace {

// Marks a key that holds nested keys and has no member of its own to set.
struct Group {};
using Fields = std::map<std::string, std::variant<std::string*, bool*, Group>>;

// What a value of the field must be, as the player writes it.
std::string_view Expected(const Fields::mapped_type& field) {
  if (std::holds_alternative<std::string*>(field)) return "a text in double quotes";
  if (std::holds_alternative<bool*>(field)) return "true or false";
  return "an object in braces";
}

// The pointers lead into the given object, so the table must not outlive it. A new setting needs
// an entry here, or its key is refused as unknown.
Fields FieldsOf(Settings& settings) {
  return {
      {"remoteConfigUrl", &settings.remoteConfigUrl},
      {"bundleBaseUrl", &settings.bundleBaseUrl},
      {"regionCheckUrl", &settings.regionCheckUrl},
      {"ads", Group{}},
      {"ads.key", &settings.ads.key},
      {"ads.rewardedUnitId", &settings.ads.rewardedUnitId},
      {"ads.interstitialUnitId", &settings.ads.interstitialUnitId},
      {"ads.bannerUnitId", &settings.ads.bannerUnitId},
      {"ads.rectangleBannerUnitId", &settings.ads.rectangleBannerUnitId},
      {"ads.appOpenUnitId", &settings.ads.appOpenUnitId},
      {"links", Group{}},
      {"links.privacy", &settings.links.privacy},
      {"links.terms", &settings.links.terms},
      {"links.website", &settings.links.website},
      {"links.about", &settings.links.about},
      {"links.feedback", &settings.links.feedback},
      {"links.store", &settings.links.store},
      {"showLogs", &settings.showLogs},
      {"testMode", &settings.testMode},
  };
}

// Calls itself for a nested object with the longer prefix. For {"ads": {"key": "k"}} the name
// "ads" finds a Group, the inner call looks up "ads.key", and "k" goes to settings.ads.key.
void Apply(const nlohmann::json& object, const std::string& prefix, const Fields& fields,
           const std::string& path) {
  for (const auto& [name, value] : object.items()) {
    const std::string key = prefix + name;
    const auto field = fields.find(key);
    if (field == fields.end()) {
      throw StartError(
          fmt::format("Morvath does not know the key {} in its settings file.", nlohmann::json(key).dump()),
          path);
    }

    if (auto* text = std::get_if<std::string*>(&field->second); text && value.is_string()) {
      value.get_to(**text);
    } else if (auto* flag = std::get_if<bool*>(&field->second); flag && value.is_boolean()) {
      value.get_to(**flag);
    } else if (std::holds_alternative<Group>(field->second) && value.is_object()) {
      Apply(value, key + '.', fields, path);
    } else {
      // Reached by a known key whose value has the wrong type: {"showLogs": 1} reports that
      // "showLogs" must be true or false.
      throw StartError(fmt::format("The key {} in the settings file must be {}.", nlohmann::json(key).dump(),
                                   Expected(field->second)),
                       path);
    }
  }
}

void ApplyFile(const std::string& path, Settings& settings) {
  int error;
  const auto text = Files::ReadExternal(path, error);
  if (!text)
    throw StartError("Morvath cannot read its settings file.",
                     fmt::format("{}: {}", path, std::strerror(error)));
  // With exceptions off, malformed text gives a discarded value, which is not an object either, so
  // one check covers both cases.
  const auto json = nlohmann::json::parse(*text, nullptr, false);
  if (!json.is_object())
    throw StartError(R"(The settings file is not a JSON object, such as {"showLogs": true}.)", path);
  Apply(json, "", FieldsOf(settings), path);
}

}  // namespace

Settings LoadSettings(const std::string& overridesFile) {
  Settings settings;
  ApplyFile(Files::AssetPath("settings.json"), settings);
  // Comes second, so that its keys win; keys it leaves out keep the shipped values.
  if (!overridesFile.empty()) ApplyFile(overridesFile, settings);
  return settings;
}
