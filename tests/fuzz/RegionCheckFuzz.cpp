// The region check's answer, as the server sends it: read by the game's check and stored; the next start
// reads the stored answer back and asks again only while there is none. The answer is the value that the
// document gives its one key, read here from the input.
#include <algorithm>
#include <optional>
#include <string_view>

#include "ads/privacy/EUValidator.h"
#include "core/Settings.h"
#include "engine/Engine.h"
#include "fuzz/FuzzHost.h"
#include "fuzz/Rules.h"
#include "platform/Prefs.h"

namespace {

constexpr auto kAnswerKey = "eu_key";

// Whether the document says the device is in the region, or nothing when it names no answer.
std::optional<bool> Answer(std::string_view document) {
  constexpr std::string_view kKey = "is_request_in_eea_or_unknown\":";
  const auto at = document.find(kKey);
  if (at == document.npos) return {};
  auto value = document.substr(at + kKey.size());
  value.remove_prefix(std::min(value.size(), value.find_first_not_of(" \t\n\v\f\r")));
  return !value.starts_with("false");
}

struct Start {
  bool inEu;
  std::size_t asked;
};

Start Check(LoopbackServer& server) {
  const auto before = server.Requests().size();
  Engine::Get().LoadScene("Region");
  Fuzz::Frames(3);  // A request answers within the frame that sends it.
  const Start start{EUValidator::GetInstance()->IsInEu, server.Requests().size() - before};
  Engine::Get().LoadScene("Empty");
  Fuzz::Frames(1);
  return start;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Fuzz::FreshStart();
  Engine::Get().DefineScene("Region", [](Node& root) { root.Attach<EUValidator>(); });
  Engine::Get().DefineScene("Empty", [](Node&) {});
  auto& server = Fuzz::Server();
  server.Serve("/region", std::string(reinterpret_cast<const char*>(data), size));
  Settings::Get().regionCheckUrl = server.Url("/region");

  const auto answer = Answer(std::string_view(reinterpret_cast<const char*>(data), size));
  const Start first = Check(server);
  const bool stored = Prefs::HasKey(kAnswerKey);
  Fuzz::Require(first.asked == 1, "the check did not ask once");
  // Without an answer the device counts as being in the region.
  Fuzz::Require(stored == answer.has_value() && first.inEu == answer.value_or(true),
                "the check did not take the document's answer");
  Fuzz::Require(!stored || Prefs::GetInt(kAnswerKey, -1) == (first.inEu ? 1 : 0),
                "the answer was not stored");

  const Start next = Check(server);
  Fuzz::Require(next.inEu == first.inEu && next.asked == (stored ? 0u : 1u),
                "the next start did not read the stored answer back");
  Fuzz::EndInput();
  return 0;
}
