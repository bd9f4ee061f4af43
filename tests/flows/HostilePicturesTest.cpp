// A server that names a valid picture of absurd size as every table's and every emoji's picture: the game
// starts, shows its own pictures in their place, and does so again from its cache with the server gone.
#include <filesystem>

#include "core/download/Sha256.h"
#include "core/storage/Json.h"
#include "menu/tables/GameEntryCityHandler.h"
#include "platform/graphics/Png.h"
#include "support/PngFile.h"
#include "support/app/FlowTest.h"
#include "support/app/MenuTest.h"
#include "support/app/PictureServer.h"

namespace {

class HostilePicturesTest : public MenuTest<FlowTest> {
 protected:
  // Every table open, so that each tile shows its picture.
  HostilePicturesTest() {
    SetLevel(60, 60);
    settings.insert(1, R"("bundleBaseUrl": ")" + server.Url() + "\",");
  }

  // Every table's and every emoji's picture but the first emoji's, which the panel then shows alone.
  void Serve(LoopbackServer& on, const std::string& picture) {
    const int tables = Json::LoadAsset<CitiesListScriptableObject>("data/tables.json").CitList.size();
    pictureName = "bundles/" + Sha256(picture);
    pictureRoute = "/picture_" + Sha256(picture);
    PictureServer::Serve(on, [&](int i) { return i == tables ? "" : picture; });
  }
  void Serve(const std::string& picture) { Serve(server, picture); }

  static int RequestsFor(const LoopbackServer& on, const std::string& path) {
    const auto requests = on.Requests();
    return std::count_if(requests.begin(), requests.end(), [&](const auto& r) { return r.path == path; });
  }

  // The menu once the list has come, after a drag over every tile, and the emoji panel at a table.
  std::vector<Bitmap> Visit() {
    OpenMenu();
    WaitForText(PictureServer::kRenamed);
    Wait(2);
    std::vector<Bitmap> shots{Snap()};
    Drag({200, 400}, {1100, 400});
    Wait(3);
    shots.push_back(Snap());
    Quit();
    Resume({.stake = 300, .bids = {3, 1, 1, 1}, .cardsPlayed = 3});
    Tap("EmojiButton_1");
    Wait(1);
    shots.push_back(Snap());
    Quit();
    WithData([] { ::Prefs::DeleteKey(kSavedGameKey); });  // So that the next start goes to the menu.
    return shots;
  }

  Bitmap Snap() {
    const std::string path = dataDir.PathOf("shot.png");
    Shot(path);
    Bitmap shot = Png::Load(path);
    std::filesystem::remove(path);
    return shot;
  }

  // At a first start, and at the next ones from the cache with the server gone.
  std::vector<Bitmap> Shown(const std::string& picture) {
    Serve(picture);
    auto shots = Visit();
    server.Stop();
    for (auto& shot : Visit()) shots.push_back(std::move(shot));
    return shots;
  }

  static bool Same(const Bitmap& a, const Bitmap& b) {
    if (a.Size() != b.Size() || a.IsEmpty()) return false;
    for (int y = 0; y < a.Height(); ++y)
      if (!std::equal(a.Row(y), a.Row(y) + a.Width(), b.Row(y))) return false;
    return true;
  }

  std::string pictureName, pictureRoute;
};

// What a damaged picture in the same places shows.
std::vector<Bitmap> Expected() {
  struct Damaged : HostilePicturesTest {
    void TestBody() override {}
    using HostilePicturesTest::Shown;
  } damaged;
  return damaged.Shown(PngFile::Of({64, 64}).substr(0, 60));
}

class HostilePictureKinds : public HostilePicturesTest, public testing::WithParamInterface<PngShape> {};

TEST_P(HostilePictureKinds, AreShownAsADamagedPictureIsAtAFirstStartAndFromTheCache) {
  const auto expected = Expected();
  const std::string picture = PngFile::Of(GetParam());
  const auto shown = Shown(picture);
  ASSERT_EQ(shown.size(), expected.size());
  for (std::size_t i = 0; i < shown.size(); ++i) EXPECT_TRUE(Same(shown[i], expected[i])) << "shot " << i;
  EXPECT_TRUE(dataDir.Has(pictureName));  // Refused, not damaged: the server meant it.
  EXPECT_EQ(RequestsFor(server, pictureRoute), 1);
}

INSTANTIATE_TEST_SUITE_P(, HostilePictureKinds,
                         testing::Values(PngShape{60000, 60000, 1, 0}, PngShape{20000, 20000},
                                         PngShape{1000000, 1}, PngShape{1, 1000000}),
                         [](const auto& info) {
                           return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

// The decoder is trusted no further than it must be: a start after a crash inside it does without the
// picture.
TEST_F(HostilePicturesTest, APictureWhoseDecodingEndedTheGameIsKeptAsideAtTheNextStart) {
  Serve(PngFile::Of({8000, 1152, 16, 6, true}));  // Within the limit, and slow to decode.
  const std::string mark = pictureName + ".decoding";
  // Marks that name the player's own files, which must stay as they are.
  const char* own[] = {"Key_player_info_save.txt", "preferences.db"};
  for (const char* name : own) dataDir.Write(std::string(name) + ".decoding", "");
  ServeRemoteValues();
  bool killed = false;
  for (int attempt = 0; attempt < 5 && !killed; ++attempt) {
    Start();
    killed = KillDuring("wait 20", [&] { return dataDir.Has(mark); });
    if (!killed) Quit();
  }
  ASSERT_TRUE(killed) << "no decoding was under way at any of five kills";
  const std::string picture = dataDir.Read(pictureName);

  server.Stop();
  Start();
  WaitForScene(kMenu);
  // The list still comes from the cache; only the picture is forgotten.
  WaitForText(PictureServer::kRenamed);
  Wait(2);
  EXPECT_EQ(Coins(), kCoins);
  Quit();
  EXPECT_FALSE(dataDir.Has(mark));
  EXPECT_FALSE(dataDir.Has(pictureName));
  EXPECT_EQ(dataDir.Read(pictureName + ".damaged"), picture);
  EXPECT_EQ(dataDir.Read("bundles/catalog.json").find(Sha256(picture)), std::string::npos);
  for (const char* name : own) {
    EXPECT_TRUE(dataDir.Has(name)) << name;
    EXPECT_FALSE(dataDir.Has(std::string(name) + ".damaged")) << name;
  }

  // A server that still lists it is not asked for it again.
  LoopbackServer again;
  Serve(again, picture);
  settings = R"({"bundleBaseUrl": ")" + again.Url() + "\"}";
  Start();
  WaitForScene(kMenu);
  WaitForText(PictureServer::kRenamed);
  Wait(2);
  Quit();
  EXPECT_EQ(RequestsFor(again, pictureRoute), 0);
  EXPECT_TRUE(dataDir.Has(pictureName + ".damaged"));
}

}  // namespace
