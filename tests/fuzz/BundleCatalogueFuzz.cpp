// The bundle catalogue, as the server sends it and as the last run kept it, and the loads that rest on it.
// The next start, without a server, must see the same assets from what this one kept.
#include "core/download/AssetBundles.h"
#include "fuzz/FuzzHost.h"
#include "fuzz/Rules.h"
#include "platform/Files.h"

namespace {

// What one start sees of each name after bringing it into the cache.
Sequence OpenAndLoad(std::string url, std::vector<std::string>& seen) {
  AssetBundles bundles(std::move(url));
  co_await bundles.Open();
  for (const std::string name : {"tables", "emoji", "all"}) {
    co_await bundles.Download(name, [](float) {});
    std::string view = std::to_string(bundles.GetDownloadSize(name));
    for (const auto& key : bundles.KeysUnder(name)) view += '\n' + key;
    const auto asset = bundles.Load(name);
    seen.push_back(view + '\n' + (asset ? asset->content : "none"));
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

  std::vector<std::string> first, next;
  Fuzz::RunToEnd(OpenAndLoad(server.Url("/b"), first));
  server.Stop();
  Fuzz::RunToEnd(OpenAndLoad(server.Url("/b"), next));
  Fuzz::Require(next == first, "what was taken from the server was not kept as it came");
  Fuzz::EndInput();
  return 0;
}
