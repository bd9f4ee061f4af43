// The downloaded lists of tables and emoji: fetched through their catalogue by the game's downloader and
// handed to the table carousel and the emoji hub. The next start's downloader, without a server, must hand
// over from its cache the same lists.
#include <fmt/core.h>

#include "core/Settings.h"
#include "core/download/AddressableDownloader.h"
#include "core/download/AddressableTavrin.h"
#include "core/download/Sha256.h"
#include "core/log/PrintLog.h"
#include "engine/Engine.h"
#include "engine/draw/Image.h"
#include "engine/draw/Label.h"
#include "fuzz/FuzzHost.h"
#include "game/conductor/GameManagerMorvath.h"
#include "game/emoji/EmojiController.h"
#include "menu/tables/GameEntryCityHandler.h"

namespace {

void Check(bool holds, const char* what) {
  if (holds) return;
  std::fprintf(stderr, "%s\n", what);
  std::abort();
}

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
    Check(frame < 600, "a list never arrived nor failed");
    Fuzz::Frames(1);
  }
}

std::vector<std::string> TileNames(const std::vector<TableLook>& looks) {
  std::vector<std::string> names{"Practice"};
  for (const auto& look : looks) names.push_back(look.name);
  return names;
}

// The tiles are the scene's own or the delivered ones, never some of each, and each has a picture to draw.
void CheckTiles(const Heard& heard) {
  static const auto shipped =
      TileNames(Json::LoadAsset<CitiesListScriptableObject>("data/tables.json").CitList);
  std::vector<std::string> names;
  for (int i = 0; auto* tile = Engine::Get().SceneRoot().Find(fmt::format("Table_{}", i)); ++i) {
    names.push_back(tile->Find("Name")->Get<Label>()->Text());
    Check(Image::Exists(tile->Find("Picture")->Get<Image>()->GetSprite()), "a tile has no picture to draw");
  }
  const auto isPrefixOf = [&](const std::vector<std::string>& list) {
    return names.size() <= list.size() && std::equal(names.begin(), names.end(), list.begin());
  };
  Check(!names.empty() && names[0] == "Practice", "the free table is not first");
  Check(isPrefixOf(shipped) || (heard.list && isPrefixOf(TileNames(heard.list->As<TableLook>()))),
        "the tiles mix the scene's and the delivered ones");
}

// The emoji in use are delivered ones, in their order, within the rules; they are on only if there are any.
void CheckEmoji(const Heard& heard) {
  auto& hub = EmojiController::GetInstance();
  const EmojiList delivered = heard.list ? heard.list->As<EmojiDataGameObject>() : EmojiList{};
  std::size_t next = 0;
  for (const auto& emoji : hub.EmojiData()) {
    while (next < delivered.size() && delivered[next].emojiID != emoji.emojiID) ++next;
    Check(next++ < delivered.size(), "an emoji in use is not one of the delivered ones");
    Check(emoji.Price >= 0 && Image::Exists(emoji.emojiPreviewImage), "an emoji in use breaks the rules");
  }
  bool on = false;
  auto subscription = hub.EmojiCanBePlayed.Subscribe([&](bool canPlay) { on = canPlay; });
  GameManagerMorvath::GetInstance().OnPlayingTricks.Raise(true);
  subscription.Leave();
  Check(on == !hub.EmojiData().empty(), "emoji are offered without a list, or held back");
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
    CheckTiles(heard.tables);
    CheckEmoji(heard.emoji);
    tables = heard.tables.Entries();
    emoji = heard.emoji.Entries();
  }
  server.Stop();  // The next start has only what this one kept.
  {
    const Listening heard;
    Settle("Downloader", heard);
    Check(heard.tables.Entries() == tables && heard.emoji.Entries() == emoji,
          "the next start hands over other lists than the download did");
  }
  AddressableTavrin::Forget();
  Fuzz::EndInput();
  return 0;
}
