// A picture that the server chose: stored in the bundle cache with the table list that names it, and shown
// on that table's tile. One that does not decode leaves the tile with its own picture.
#include <fmt/core.h>

#include "core/Settings.h"
#include "core/download/AddressableDownloader.h"
#include "core/download/AddressableTavrin.h"
#include "core/download/Sha256.h"
#include "engine/Engine.h"
#include "engine/draw/Image.h"
#include "engine/draw/Sprites.h"
#include "fuzz/FuzzHost.h"
#include "menu/tables/GameEntryCityHandler.h"

namespace {

std::string CatalogueEntry(const std::string& key, std::string_view content) {
  return fmt::format(R"({{"key":"{}","file":"{}","size":{},"sha256":"{}","labels":["tables"]}})", key, key,
                     content.size(), Sha256(content));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Fuzz::FreshStart();
  static const bool defined =
      (Engine::Get().DefineScene("Tables",
                                 [](Node& root) {
                                   root.Add("Services").Attach<AddressableDownloader>();
                                   BuildTableSelection(root);
                                 }),
       Engine::Get().DefineScene("Empty", [](Node&) {}), true);
  (void)defined;
  const std::string picture(reinterpret_cast<const char*>(data), size);
  const std::string stored = fmt::format("{}bundles/{}", kStoredSprite, Sha256(picture));
  const std::string list = fmt::format(R"({{"CitList":[{{"name":"Lighthouse","picture":"{}"}}]}})", stored);
  auto& server = Fuzz::Server();
  server.Serve("/b/catalog.json", fmt::format(R"({{"Items":[{},{}]}})", CatalogueEntry("tables", list),
                                              CatalogueEntry("lighthouse", picture)));
  server.Serve("/b/tables", list);
  server.Serve("/b/lighthouse", picture);
  Settings::Get().bundleBaseUrl = server.Url("/b");

  AddressableTavrin::Forget();
  Engine::Get().LoadScene("Tables");
  Fuzz::Frames(10);
  Node* tile = Engine::Get().SceneRoot().Find("Table_1");
  const Node* name = tile ? tile->Find("Name") : nullptr;
  if (!name || !name->Get<Label>() || name->Get<Label>()->Text() != "Lighthouse")
    std::abort();  // Not delivered.
  const Sprite& shown = tile->Find("Picture")->Get<Image>()->GetSprite();
  if (shown != "logo" && (shown != stored || Sprites::PixelSize(shown) == Vec2{})) std::abort();
  Engine::Get().LoadScene("Empty");
  Fuzz::Frames(1);
  AddressableTavrin::Forget();
  Fuzz::EndInput();
  return 0;
}
