// The region check's answer, as the server sends it: read by the game's check and stored; the next start
// reads the stored answer back and asks again only while there is none.
#include "ads/privacy/EUValidator.h"
#include "core/Settings.h"
#include "engine/Engine.h"
#include "fuzz/FuzzHost.h"
#include "platform/Prefs.h"

namespace {

constexpr auto kAnswerKey = "eu_key";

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

  const Start first = Check(server);
  const bool stored = Prefs::HasKey(kAnswerKey);
  // Without a stored answer the device counts as being in the region.
  if (first.asked != 1 || (!stored && !first.inEu)) std::abort();
  if (stored && Prefs::GetInt(kAnswerKey, -1) != (first.inEu ? 1 : 0)) std::abort();

  const Start next = Check(server);
  if (next.inEu != first.inEu || next.asked != (stored ? 0u : 1u)) std::abort();
  Fuzz::EndInput();
  return 0;
}
