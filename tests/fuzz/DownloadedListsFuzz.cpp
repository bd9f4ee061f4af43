// The downloaded lists of tables and emoji: fetched through their catalogue by the game's downloader and
// handed to the table carousel and the emoji hub. The next start's downloader, without a server, must hand
// over from its cache the same lists.
#include <fmt/core.h>

#include "core/Settings.h"
#include "core/download/AddressableDownloader.h"
#include "core/download/AddressableTavrin.h"
#include "core/download/Sha256.h"
#include "core/log/PrintLog.h"
#include "core/remote/GameLocationsData.h"
#include "core/remote/RemoteConfigHelper.h"
#include "engine/Engine.h"
#include "engine/draw/Image.h"
#include "engine/draw/Label.h"
#include "fuzz/FuzzHost.h"
#include "fuzz/Input.h"
#include "fuzz/Rules.h"
#include "game/conductor/GameManagerMorvath.h"
#include "game/emoji/EmojiController.h"
#include "menu/tables/GameEntryCityHandler.h"

namespace {

using Fuzz::Input;
using Fuzz::Require;

constexpr int kMostNesting = 64;  // The game's readers take no deeper text.

int Nesting(const Input& value) {
  int deepest = 0;
  if (value.is_structured())
    for (const auto& each : value) deepest = std::max(deepest, Nesting(each));
  return value.is_structured() ? deepest + 1 : 0;
}

// A list's entry may come as JSON text in a string, and counts as that text.
Input EntryOf(const Input& entry) {
  return entry.is_string() ? Fuzz::ParseInput(entry.get<std::string>()) : entry;
}

bool IsTableLook(const Input& entry) {
  if (!entry.is_object() || Nesting(entry) > kMostNesting) return false;
  return std::ranges::all_of(std::array{"name", "picture", "top", "bottom"}, [&](const char* field) {
    const Input& value = Fuzz::Field(entry, field);
    return value.is_null() || value.is_string();
  });
}

// The tables that the input delivers, worked out from its bytes: none when the file holds no list, the
// shipped ones when any entry is not a table, as the catalogue's list promises.
std::optional<std::vector<TableLook>> DeliveredTables(std::string_view file,
                                                      const std::vector<TableLook>& shipped) {
  const Input root = Fuzz::ParseInput(file);
  const Input& list = Fuzz::Field(root, "CitList");
  if (!root.is_object() || Nesting(root) > kMostNesting || !list.is_array()) return {};
  std::vector<TableLook> looks;
  for (const auto& each : list) {
    const Input entry = EntryOf(each);
    if (!IsTableLook(entry)) return shipped;
    looks.push_back({.name = Fuzz::FieldOr<std::string>(entry, "name"),
                     .picture = Fuzz::FieldOr<std::string>(entry, "picture")});
  }
  return looks;
}

constexpr std::size_t kMostBytes = 8 << 20;  // A catalogue's largest file.

std::string CatalogueEntry(const std::string& key, std::string_view content) {
  return fmt::format(R"({{"key":"{}","file":"{}.json","size":{},"sha256":"{}","labels":["lists"]}})", key,
                     key, content.size(), Sha256(content));
}

// The last that the listeners of one list heard: a list, a failure, or nothing.
struct Heard {
  bool told = false;  // An event, or the report that the delivered file holds no list.
  std::optional<AssetList> list;

  std::optional<std::vector<std::string>> Entries() const {
    if (!list) return {};
    std::vector<std::string> texts;
    for (const auto& entry : list->entries) texts.push_back(entry.text);
    return texts;
  }
};

struct Listening {
  Heard tables, emoji;

  Listening() {
    const auto take = [](Heard& heard) {
      return [&heard](const AssetList* list) {
        heard.told = true;
        heard.list = list ? std::optional(*list) : std::nullopt;
      };
    };
    _subscriptions[0] = AddressableDownloader::OnCitiesEntryPrefabDownloaded.Subscribe(take(tables));
    _subscriptions[1] = AddressableDownloader::OnEmojiPrefabDownloaded.Subscribe(take(emoji));
    _subscriptions[2] = PrintLog::OnLogMessage.Subscribe([this](const std::string& line) {
      if (line.find("Cities object not found.") != line.npos) tables = {.told = true};
      if (line.find("Emoji object not found.") != line.npos) emoji = {.told = true};
    });
  }
  ~Listening() {
    for (auto& subscription : _subscriptions) subscription.Leave();
  }

 private:
  Subscription _subscriptions[3];
};

void Settle(const char* scene, const Listening& heard) {
  AddressableTavrin::Forget();
  Engine::Get().LoadScene(scene);
  // Past the second in which a delivered list may still replace the scene's tiles.
  Fuzz::Frames(70);
  for (int frame = 0; !heard.tables.told || !heard.emoji.told; ++frame) {
    Require(frame < 600, "a list never arrived nor failed");
    Fuzz::Frames(1);
  }
}

// As many tables as the shipped stakes, levels and gem prices go to.
std::size_t TableCount() {
  const auto locations = RemoteConfigHelper::GameLocationsDataRemote.value_or(GameLocationsData{});
  return std::min({locations.entryFeeList.size(), locations.coinsPerPoint.size(),
                   locations.minLevelForCity.size(), locations.gemsPerGame.size()});
}

// After the free table, the delivered tables as many as there are stakes for, else the scene's own: each
// with its name, and its picture where that can be drawn.
void CheckTiles(std::string_view file) {
  static const auto shipped = Json::LoadAsset<CitiesListScriptableObject>("data/tables.json").CitList;
  auto expected = file.empty() || file.size() > kMostBytes ? std::nullopt : DeliveredTables(file, shipped);
  if (!expected || expected->empty()) expected = shipped;
  expected->resize(std::min(expected->size(), TableCount()));

  std::vector<Node*> tiles;
  for (int i = 0; auto* tile = Engine::Get().SceneRoot().Find(fmt::format("Table_{}", i)); ++i)
    tiles.push_back(tile);
  Require(!tiles.empty() && tiles[0]->Find("Name")->Get<Label>()->Text() == "Practice",
          "the free table is not first");
  Require(tiles.size() == expected->size() + 1, "the tiles are not the tables the list gives");
  for (std::size_t i = 1; i < tiles.size(); ++i) {
    const TableLook& look = (*expected)[i - 1];
    Require(tiles[i]->Find("Name")->Get<Label>()->Text() == look.name, "a tile's name is not its table's");
    const Sprite& picture = tiles[i]->Find("Picture")->Get<Image>()->GetSprite();
    Require(picture == (Image::Exists(look.picture) ? look.picture : "logo"),
            "a tile's picture is not its table's, or cannot be drawn");
  }
}

// The emoji in use are delivered ones, in their order, within the rules; they are on only if there are any.
void CheckEmoji(const Heard& heard) {
  auto& hub = EmojiController::GetInstance();
  const EmojiList delivered = heard.list ? heard.list->As<EmojiDataGameObject>() : EmojiList{};
  std::size_t next = 0;
  for (const auto& emoji : hub.EmojiData()) {
    while (next < delivered.size() && delivered[next].emojiID != emoji.emojiID) ++next;
    Require(next++ < delivered.size(), "an emoji in use is not one of the delivered ones");
    Require(emoji.Price >= 0 && Image::Exists(emoji.emojiPreviewImage), "an emoji in use breaks the rules");
  }
  bool on = false;
  auto subscription = hub.EmojiCanBePlayed.Subscribe([&](bool canPlay) { on = canPlay; });
  GameManagerMorvath::GetInstance().OnPlayingTricks.Raise(true);
  subscription.Leave();
  Require(on == !hub.EmojiData().empty(), "emoji are offered without a list, or held back");
}

void DefineScenes() {
  Engine::Get().DefineScene("Lists", [](Node& root) {
    root.Add("Services").Attach<AddressableDownloader>();
    BuildTableSelection(root);
    root.Add("Game").SetActive(false).Attach<GameManagerMorvath>();  // For the hub's events; it never deals.
    root.Add("EmojiHub").Attach<EmojiController>();
  });
  Engine::Get().DefineScene("Downloader",
                            [](Node& root) { root.Add("Services").Attach<AddressableDownloader>(); });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Fuzz::FreshStart();
  DefineScenes();
  const auto parts = Fuzz::Parts(data, size, 2);
  auto& server = Fuzz::Server();
  server.Serve("/lists/catalog.json",
               fmt::format(R"({{"Items":[{},{}]}})", CatalogueEntry("tables", parts[0]),
                           CatalogueEntry("emoji", parts[1])));
  server.Serve("/lists/tables.json", std::string(parts[0]));
  server.Serve("/lists/emoji.json", std::string(parts[1]));
  Settings::Get().bundleBaseUrl = server.Url("/lists");

  std::optional<std::vector<std::string>> tables, emoji;
  {
    const Listening heard;
    Settle("Lists", heard);
    CheckTiles(parts[0]);
    CheckEmoji(heard.emoji);
    tables = heard.tables.Entries();
    emoji = heard.emoji.Entries();
  }
  server.Stop();  // The next start has only what this one kept.
  {
    const Listening heard;
    Settle("Downloader", heard);
    Require(heard.tables.Entries() == tables && heard.emoji.Entries() == emoji,
            "the next start hands over other lists than the download did");
  }
  AddressableTavrin::Forget();
  Fuzz::EndInput();
  return 0;
}
