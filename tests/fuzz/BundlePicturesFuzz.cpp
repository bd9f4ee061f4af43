// A picture that the server chose, as the bundle cache keeps it, named by a table list's entry: its tile
// decodes it through the game's sprites. One that does not decode leaves the tile with its own picture.
#include <fmt/core.h>

#include "core/download/Sha256.h"
#include "engine/Engine.h"
#include "engine/draw/Image.h"
#include "engine/draw/Sprites.h"
#include "fuzz/FuzzHost.h"
#include "fuzz/Rules.h"
#include "menu/tables/BetPlaceDetails.h"
#include "menu/tables/TableLook.h"
#include "platform/Files.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Fuzz::FreshStart();
  const std::string picture(reinterpret_cast<const char*>(data), size);
  const std::string cached = "bundles/" + Sha256(picture);  // Where a download of it is kept.
  Files::WriteNow(cached, picture);
  const TableLook entry{.name = "Lighthouse", .picture = std::string(kStoredSprite) + cached};

  Node& tile = Engine::Get().SceneRoot().Add("Table_1", {}, {324, 408});
  BuildTableTile(tile, entry);
  Fuzz::Frames(1);
  const Sprite& shown = tile.Find("Picture")->Get<Image>()->GetSprite();
  Fuzz::Require(shown == "logo" || (shown == entry.picture && Sprites::PixelSize(shown) != Vec2{}),
                "the tile shows a picture that does not decode");
  tile.Destroy();
  Fuzz::Frames(1);
  Fuzz::EndInput();
  return 0;
}
