// The downloaded lists of tables and emoji: fetched by their catalogue, checked, cached, and handed to the
// table carousel and the emoji panel as the downloader hands them.
#include <fmt/core.h>

#include "core/download/AddressableDownloader.h"
#include "core/download/AddressableHelper.h"
#include "core/download/Sha256.h"
#include "engine/Engine.h"
#include "fuzz/FuzzHost.h"
#include "game/emoji/EmojiData.h"
#include "menu/tables/GameEntryCityHandler.h"
#include "platform/Files.h"

namespace {

using Entries = std::vector<JsonText>;

// The two lists' files, as shipped in data/.
struct CitiesFile {
  std::optional<Entries> CitList;
  RECORD_FIELDS(CitList)
};
struct EmojiFile {
  std::optional<Entries> EmojiInUse;
  RECORD_FIELDS(EmojiInUse)
};

std::string CatalogueEntry(const std::string& key, std::string_view content) {
  return fmt::format(R"({{"key":"{}","file":"{}.json","size":{},"sha256":"{}","labels":["lists"]}})", key,
                     key, content.size(), Sha256(content));
}

template <class File, auto member>
std::optional<AssetList> Download(std::string key) {
  AddressableHelper loader(Fuzz::Server().Url("/lists"));
  std::optional<AssetList> list;
  const auto read = [](const BundleAsset& asset) {
    return Json::Parse<File>(asset.content).value_or(File{}).*member;
  };
  Fuzz::RunToEnd(loader.LoadAddressableItem(
      key, [&](const BundleAsset& asset) { return read(asset).has_value(); },
      [&](const BundleAsset& asset) {
        const auto shipped = AssetBundles("").Load(asset.key);
        list = AssetList{*read(asset), shipped ? read(*shipped).value_or(Entries{}) : Entries{}};
      },
      {}));
  return list;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Fuzz::FreshStart();
  const auto parts = Fuzz::Parts(data, size, 2);
  auto& server = Fuzz::Server();
  server.Serve("/lists/catalog.json",
               fmt::format(R"({{"Items":[{},{}]}})", CatalogueEntry("tables", parts[0]),
                           CatalogueEntry("emoji", parts[1])));
  server.Serve("/lists/tables.json", std::string(parts[0]));
  server.Serve("/lists/emoji.json", std::string(parts[1]));

  const auto tables = Download<CitiesFile, &CitiesFile::CitList>("tables");
  Engine::Get().DefineScene("Tables", [](Node& root) { BuildTableSelection(root); });
  Engine::Get().LoadScene("Tables");
  Fuzz::Frames(2);
  AddressableDownloader::OnCitiesEntryPrefabDownloaded.Raise(tables ? &*tables : nullptr);
  Fuzz::Frames(30);

  const auto emoji = Download<EmojiFile, &EmojiFile::EmojiInUse>("emoji");
  if (emoji) UsableEmoji(emoji->As<EmojiDataGameObject>());
  Fuzz::EndInput();
  return 0;
}
