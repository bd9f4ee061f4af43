// The bundle catalogue, as the server sends it and as the last run kept it, with a file that the last run
// kept under one of its checksums, and the loads that rest on it. The next start, without a server, must see
// the same assets from what this one kept. What a start loads for a key is the shipped file or bytes with a
// checksum that the catalogues give that key, and the server is asked for files of plain names only.
#include <map>

#include "core/download/AssetBundles.h"
#include "core/download/Sha256.h"
#include "fuzz/FuzzHost.h"
#include "fuzz/Input.h"
#include "fuzz/Rules.h"
#include "platform/Files.h"

namespace {

using Fuzz::Require;
using Checksums = std::multimap<std::string, std::string>;

// The checksums that the catalogues give each key, read from the input.
Checksums ChecksumsOf(std::initializer_list<std::string_view> catalogues) {
  Checksums checksums;
  for (const auto catalogue : catalogues) {
    const auto root = Fuzz::ParseInput(catalogue);
    for (const auto& entry : Fuzz::Field(root, "Items")) {
      const auto& key = Fuzz::Field(entry, "key");
      const auto& sha256 = Fuzz::Field(entry, "sha256");
      if (key.is_string() && sha256.is_string()) checksums.emplace(key, sha256);
    }
  }
  return checksums;
}

bool IsLoadable(const std::string& key, const std::string& content, const Checksums& checksums) {
  const std::string shipped = "data/" + key + ".json";
  if (Files::AssetExists(shipped) && content == Files::ReadAsset(shipped)) return true;
  const auto [first, last] = checksums.equal_range(key);
  return std::any_of(first, last, [&](const auto& entry) { return entry.second == Sha256(content); });
}

// What one start sees of each name after bringing it into the cache.
Sequence OpenAndLoad(std::string url, const Checksums& checksums, std::vector<std::string>& seen) {
  AssetBundles bundles(std::move(url));
  co_await bundles.Open();
  for (const std::string name : {"tables", "emoji", "all"}) {
    co_await bundles.Download(name, [](float) {});
    const auto size = bundles.GetDownloadSize(name);
    Require(size >= 0, "a download of a negative size");
    std::string view = std::to_string(size);
    for (const auto& key : bundles.KeysUnder(name)) view += '\n' + key;
    const auto asset = bundles.Load(name);
    Require(!asset || IsLoadable(name, asset->content, checksums), "a load has no checksum of its key");
    seen.push_back(view + '\n' + (asset ? asset->content : "none"));
  }
}

// A catalogue names its files; none may reach beyond the catalogue's folder.
bool IsPlainRequest(const std::string& path) {
  constexpr std::string_view kFolder = "/b/";
  const std::string_view file = std::string_view(path).substr(std::min(path.size(), kFolder.size()));
  return path.starts_with(kFolder) && !file.empty() && file.find("..") == file.npos && !file.starts_with('/');
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Fuzz::FreshStart();
  auto& server = Fuzz::Server();
  static const std::string tables = Files::ReadAsset("data/tables.json");
  server.Serve("/b/tables.json", tables);
  const auto parts = Fuzz::Parts(data, size, 3);
  server.Serve("/b/catalog.json", std::string(parts[0]));
  if (!parts[1].empty()) Files::WriteNow("bundles/catalog.json", parts[1]);
  const auto checksums = ChecksumsOf({parts[0], parts[1]});
  // The file that the last run kept, under the first checksum of its catalogue that names a file.
  for (const auto& [key, sha256] : ChecksumsOf({parts[1]})) {
    if (sha256.size() != 64 || sha256.find_first_not_of("0123456789abcdef") != sha256.npos) continue;
    if (!parts[2].empty()) Files::WriteNow("bundles/" + sha256, parts[2]);
    break;
  }

  std::vector<std::string> first, next;
  Fuzz::RunToEnd(OpenAndLoad(server.Url("/b"), checksums, first));
  for (const auto& request : server.Requests())
    Require(IsPlainRequest(request.path), "the server was asked for a file beyond the catalogue's folder");
  server.Stop();
  Fuzz::RunToEnd(OpenAndLoad(server.Url("/b"), checksums, next));
  Require(next == first, "what was taken from the server was not kept as it came");
  Fuzz::EndInput();
  return 0;
}
