// The bundle catalogue, as the server sends it and as the last run kept it, and the loads that rest on it.
#include "core/download/AssetBundles.h"
#include "fuzz/FuzzHost.h"
#include "platform/Files.h"

namespace {

Sequence OpenAndLoad(std::string url) {
  AssetBundles bundles(std::move(url));
  co_await bundles.Open();
  for (const std::string name : {"tables", "emoji", "all"}) {
    bundles.KeysUnder(name);
    bundles.GetDownloadSize(name);
    co_await bundles.Download(name, [](float) {});
    bundles.Load(name);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Fuzz::FreshStart();
  auto& server = Fuzz::Server();
  static const std::string tables = Files::ReadAsset("data/tables.json");
  server.Serve("/b/tables.json", tables);
  const auto parts = Fuzz::Parts(data, size, 2);
  server.Serve("/b/catalog.json", std::string(parts[0]));
  if (!parts[1].empty()) Files::WriteNow("bundles/catalog.json", parts[1]);

  Fuzz::RunToEnd(OpenAndLoad(server.Url("/b")));
  Fuzz::EndInput();
  return 0;
}
