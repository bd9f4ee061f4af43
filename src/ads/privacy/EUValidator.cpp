/*
 * Takes the region from the stored value, or fetches it when none is stored, and finds the answer
 * by searching the text.
 */
#include "ads/privacy/EUValidator.h"

#include "core/Settings.h"
#include "core/format/Text.h"
#include "engine/time/Fetch.h"
#include "platform/Prefs.h"

namespace {

constexpr auto kEuKey = "eu_key";
constexpr std::string_view kMarker = "is_request_in_eea_or_unknown\":";

}  // namespace

EUValidator::EUValidator() : IsInEu(Prefs::GetInt(kEuKey, 1) == 1) {
  const std::string& url = Settings::Get().regionCheckUrl;
  if (!Prefs::HasKey(kEuKey) && !url.empty()) Run(Check(url));
}

// Only "false" after the marker means outside: `: false` gives false, `: true` or anything else
// true, and a missing marker no answer.
std::optional<bool> EUValidator::ReadAnswer(std::string_view body) {
  const auto at = body.find(kMarker);
  if (at == std::string_view::npos) return {};
  return !Text::Trim(body.substr(at + kMarker.size())).starts_with("false");
}

void EUValidator::SetEuData() const { Prefs::SetInt(kEuKey, IsInEu); }

// Takes its own copy of the address, as it runs on after the constructor returns.
Sequence EUValidator::Check(std::string url) {
  const HttpRequest request{.url = url};
  const HttpResponse response = co_await Fetch(request);
  const auto answer = response.Ok() ? ReadAnswer(response.body) : std::nullopt;
  if (!answer) co_return;
  IsInEu = *answer;
  SetEuData();
}
