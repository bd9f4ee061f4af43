/*
 * Checks the download of game data from a loopback server: the digest, the cache, the fallback to
 * shipped data, and the loaders built on top of them. Publish adds an entry to the catalogue and
 * serves its file, a test may then replace a reply to make the server misbehave, and a load shows
 * what the game ends up with. LoadAfterRestart starts afresh each time, so what survives between
 * two calls comes from the data directory and not from memory.
 */
#include <fmt/core.h>

#include "core/Recorder.h"
#include "core/Settings.h"
#include "core/download/AddressableDownloader.h"
#include "core/download/AddressableTavrin.h"
#include "core/download/Sha256.h"
#include "core/log/PrintLog.h"
#include "support/EngineTest.h"
#include "support/LoopbackServer.h"

namespace {

// SHA-256 pads with one byte and an 8-byte length. With these, 55 bytes just fill a block of 64,
// while 56 spill into a second one.
TEST(Sha256, MatchesKnownDigestsAroundTheBlockSize) {
  EXPECT_EQ(Sha256(""), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
  EXPECT_EQ(Sha256(std::string(55, '\xe9')),
            "4360c08f65b8587805be341bb5578175f084778be8516ca7d454bb777c392817");
  EXPECT_EQ(Sha256(std::string(56, '\xe9')),
            "122c3722de62b26d87b9c9052858242407aa9bf046f765b4f068b91aac77810d");
  EXPECT_EQ(Sha256(std::string(1000, '\xe9')),
            "806d004c8140cb97eaa531c35d41c7209641b75e93d04813e7d256c28ef946ca");
}

struct Named {
  std::string name;
  RECORD_FIELDS(name)
};

// The base address is set in the constructor, before a test makes its first request.
struct Download : EngineTest {
  Download() { Settings::Get().bundleBaseUrl = server.Url(); }

  // Entries add up, so a test that publishes a key anew clears `catalogue` first. Size and
  // checksum are taken from `content`; a reply replaced afterwards therefore no longer matches its
  // entry.
  void Publish(const std::string& key, const std::string& content, std::string file = {}) {
    if (file.empty()) file = key;
    catalogue += fmt::format(R"({}{{"key":"{}","file":"{}","size":{},"sha256":"{}","labels":["all"]}})",
                             catalogue.empty() ? "" : ",", key, file, content.size(), Sha256(content));
    server.Serve("/catalog.json", R"({"Items":[)" + catalogue + "]}");
    server.Serve("/" + file, content);
  }

  // What a fresh start of the game gets for a key, once.
  std::string LoadAfterRestart(const std::string& key) {
    Restart();
    AddressableHelper loader(server.Url());
    // Success and failure both land here, so a size of 1 proves that exactly one of the two
    // callbacks ran, and once.
    std::vector<std::string> calls;
    Engine::Get().Services().Run(loader.LoadAddressableItem(
        key, {}, [&](const BundleAsset& asset) { calls.push_back(asset.content); },
        [&](const std::string& error) { calls.push_back(error); }));
    Wait(20);
    EXPECT_EQ(calls.size(), 1u);
    return calls.at(0);
  }

  long RequestsFor(const std::string& path) {
    const auto requests = server.Requests();
    return std::count_if(requests.begin(), requests.end(), [&](const auto& r) { return r.path == path; });
  }

  LoopbackServer server;
  std::string catalogue;
};

TEST_F(Download, AFileComesOnceAndThenFromTheCache) {
  Publish("tables", "one");
  EXPECT_EQ(LoadAfterRestart("tables"), "one");
  EXPECT_EQ(LoadAfterRestart("tables"), "one");
  EXPECT_EQ(RequestsFor("/tables"), 1);

  // The cache names a file by the digest of its content. "eno" is as long as "one", so only the
  // checksum can tell that the file is spoiled and must be fetched again.
  dataDir.Write("bundles/" + Sha256("one"), "eno");
  EXPECT_EQ(LoadAfterRestart("tables"), "one");

  catalogue.clear();
  Publish("tables", "two");
  EXPECT_EQ(LoadAfterRestart("tables"), "two");
  // The file that the catalogue no longer names is removed from the cache.
  EXPECT_FALSE(dataDir.Has("bundles/" + Sha256("one")));
  // With no server, even the catalogue has to come from what was kept.
  server.Stop();
  EXPECT_EQ(LoadAfterRestart("tables"), "two");
}

TEST_F(Download, ABadServerLeavesTheShippedData) {
  const auto shipped = Files::ReadAsset("data/remote_defaults.json");
  for (const auto* path : {"/catalog.json", "/remote_defaults"}) {
    // For the file, "evil" has the right length and fails by its checksum, while "far too long"
    // already differs in size. The delay of 60 seconds outlasts the 20 that LoadAfterRestart
    // waits, so the shipped data must come without the reply.
    for (const auto& reply : std::vector<LoopbackServer::Reply>{{.body = "evil"},
                                                                {.body = "far too long"},
                                                                {.status = 500},
                                                                {.body = "good", .cutShort = true},
                                                                {.body = "good", .delaySeconds = 60}}) {
      catalogue.clear();
      // This serves both paths properly again, after which Route spoils just the one under test.
      Publish("remote_defaults", "good");
      server.Route(path, reply);
      EXPECT_EQ(LoadAfterRestart("remote_defaults"), shipped) << path << ' ' << reply.body;
    }
  }
  server.Stop();
  EXPECT_EQ(LoadAfterRestart("remote_defaults"), shipped);
}

TEST_F(Download, FailuresReportOnceAndPathsStayInside) {
  Publish("climber", "x", "../x");
  Publish("../key", "x", "x");
  Publish("forged", "good");
  server.Serve("/forged", "evil");
  // In turn: no key, a harmless key whose file climbs out of the folder, a key that itself climbs,
  // and one that is not in the catalogue but would lead to shipped data.
  for (const std::string key : {"", "climber", "../key", "../data/remote_defaults"})
    EXPECT_EQ(LoadAfterRestart(key), "Invalid addressable key " + key);
  // The entry "../key" names the file "x", which the server does offer, yet it is refused before
  // any request.
  EXPECT_EQ(RequestsFor("/x"), 0);
  EXPECT_THAT(LoadAfterRestart("forged"), HasSubstr("Failed to download Addressable item: the checksum"));
}

TEST_F(Download, OfTwoOverlappingLoadsTheNewerCompletes) {
  Publish("item", R"({"name":"n"})");
  std::string calls;
  // Both loads start before any time passes. The older one is dropped silently: it neither
  // completes nor reports a failure.
  for (const std::string who : {"old ", "new "})
    AddressableTavrin::GetSingleItem<Named>(
        "item", [&calls, who](Named item) { calls += who + item.name; }, [&](auto) { calls += "failed"; });
  Wait(5);
  EXPECT_EQ(calls, "new n");
}

TEST_F(Download, LabelsLoadInOrderAndTenLoadsAreHeld) {
  // Eleven keys, one more than the loader holds, so that the last one pushes out the first.
  for (char key = 'a'; key <= 'k'; ++key) Publish({key}, fmt::format(R"({{"name":"{}"}})", key));
  std::string names;
  AddressableTavrin::GetMultipleItems<Named>("all",
                                             [&](auto items) {
                                               for (const auto& item : items) names += item.name;
                                             },
                                             {});
  ASSERT_TRUE(WaitUntil([&] { return names == "abcdefghijk"; }));

  // Asked for in the order a to k, which makes "a" the oldest and the one let go.
  for (const char key : names) AddressableTavrin::GetSingleItem<Named>({key}, {}, {});
  EXPECT_FALSE(AddressableTavrin::Helper().IsHeld("a"));
  EXPECT_TRUE(AddressableTavrin::Helper().IsHeld("b"));

  // No wait follows, so both answers must come within the calls; an unknown label gives an empty
  // list and not silence.
  std::vector<std::size_t> sizes;
  for (const auto* label : {"all", "none"})
    AddressableTavrin::GetMultipleItemWithAddress(
        label, [&](const auto& assets) { sizes.push_back(assets.size()); });
  EXPECT_THAT(sizes, ElementsAre(11, 0));
}

// Awaits the three kinds of load for a good key and then for an empty one, and writes "-" where no
// asset came. Both pointers must outlive the sequence, which goes on over later frames.
Sequence AwaitEachKind(AddressableHelper* loader, std::string* contents) {
  for (const auto* key : {"item", ""}) {
    const auto kept = co_await loader->GetSingleItem(key);
    const auto setting = co_await loader->DownloadScriptableObject(key);
    const auto referenced = co_await loader->LoadGameObject(key);
    for (const auto& asset : {kept, setting, referenced}) *contents += asset ? asset->content : "-";
  }
}

TEST_F(Download, AwaitedLoadsGiveTheAssetOrNothing) {
  Publish("item", "x");
  std::string contents;
  Engine::Get().Services().Run(AwaitEachKind(&AddressableTavrin::Helper(), &contents));
  Wait(5);
  EXPECT_EQ(contents, "xxx---");
  EXPECT_TRUE(AddressableTavrin::Helper().ItemIsInDictionary("item", true));
}

TEST_F(Download, APictureReportsProgressToEveryAskerAndCanBeDrawn) {
  options.size = {64, 36};
  Restart();
  // A screenshot of the tiny window serves as a real PNG to publish.
  Shot(dataDir.PathOf("picture.png"));
  Publish("coin", dataDir.Read("picture.png"));
  Recorder replaced(AddressableDownloader::OnSpriteDownloaded);
  std::vector<AddressableHelper::Progress> records;
  std::vector<bool> results;
  for (int asker = 0; asker < 2; ++asker)
    AddressableDownloader::DownloadHighQualitySpriteWithProgress(
        "coin", [&](auto record) { records.push_back(record); }, [&](bool ok) { results.push_back(ok); });
  // The second asker joins the download under way and gets the same record, not one of its own.
  ASSERT_EQ(records.at(0), records.at(1));
  // Subscribed before time passes, or the first progress could be missed.
  Recorder progress(records[0]->OnDownloadProgress), completion(records[0]->OnDownloadComplete);
  Wait(5);
  EXPECT_THAT(progress.seen, Not(IsEmpty()));
  EXPECT_THAT(completion.seen, ElementsAre("true"));
  // Two asked, but one result is called back; progress and completion are heard through the shared
  // record.
  EXPECT_THAT(results, ElementsAre(true));
  EXPECT_THAT(replaced.seen, ElementsAre("coin " + records[0]->downloadData));
  EXPECT_TRUE(Image::Exists(records[0]->downloadData));
  Root().Add("Coin", {}, {200, 200}).Attach<Image>(records[0]->downloadData);
  Shot(dataDir.PathOf("drawn.png"));
}

TEST_F(Download, AListIsKeptOnceItHasArrivedAndAskedForAgainAfterAFailure) {
  const std::string faces = R"({"EmojiInUse":[{"name":"wink"}]})";
  Publish("tables", R"({"CitList":[{"name":"Oslo"}]})");
  Publish("faces", faces);
  server.Route("/faces", {.status = 500});
  std::string heard;
  const auto hear = [&](const AssetList* list) {
    heard += list ? list->As<Named>().at(0).name + " " : "none ";
  };
  AddressableDownloader::OnCitiesEntryPrefabDownloaded.Subscribe(hear);
  AddressableDownloader::OnEmojiPrefabDownloaded.Subscribe(hear);
  auto& downloader = Root().Attach<AddressableDownloader>();
  // Set before the first frame, in which the downloader starts its fetches.
  downloader.addressableOfEmoji = "faces";
  Frames(1);
  downloader.DownloadCities([&] { heard += "busy "; });
  Wait(5);
  // "busy" comes first, as the request made during the fetch is answered at once. The emoji fetch
  // fails and is heard as a null list. The exchange also empties `heard` for the next part.
  EXPECT_EQ(std::exchange(heard, ""), "busy Oslo none ");

  server.Serve("/faces", faces);
  downloader.ReleaseCityFromMemory();
  downloader.DownloadCities();
  // Heard without a wait: the list that arrived is still kept after the release, so nothing is
  // fetched.
  EXPECT_EQ(heard, "Oslo ");
  // The failure was not kept, so this fetches again and needs time to arrive.
  downloader.DownloadEmojiItems();
  Wait(5);
  EXPECT_EQ(heard, "Oslo wink ");
}

TEST_F(Download, ADeliveredFileWithoutItsListIsReportedOnceAndHeardByNobody) {
  // The file arrives intact but holds "Cities" where the downloader looks for "CitList".
  Publish("tables", R"({"Cities":[{"name":"Oslo"}]})");
  Publish("faces", R"({"EmojiInUse":[{"name":"wink"}]})");
  server.Route("/faces", {.status = 500});
  std::string heard;
  const auto hear = [&](const AssetList* list) { heard += list ? "list " : "none "; };
  AddressableDownloader::OnCitiesEntryPrefabDownloaded.Subscribe(hear);
  AddressableDownloader::OnEmojiPrefabDownloaded.Subscribe(hear);
  // Attached before the downloader, so that its first messages are recorded too.
  Recorder log(PrintLog::OnLogMessage);
  Root().Attach<AddressableDownloader>().addressableOfEmoji = "faces";
  Wait(5);
  EXPECT_EQ(heard, "none ");  // Only the failed fetch of the emoji is heard, and without a list.
  EXPECT_EQ(std::ranges::count_if(
                log.seen, [](const auto& line) { return line.find("object not found.") != line.npos; }),
            1);
  EXPECT_THAT(log.seen, testing::Contains(HasSubstr("Cities object not found.")));
  EXPECT_THAT(log.seen, testing::Contains(HasSubstr("** failed: ")));
}

// The first list is the downloaded one, the second the shipped one. A single entry with a number
// for its name rejects the whole download, so "new" goes as well.
TEST(AssetList, EntriesOfTheWrongKindGiveWayToTheShippedOnes) {
  const AssetList list{{{R"({"name":"new"})"}, {R"({"name":5})"}}, {{R"({"name":"shipped"})"}}};
  EXPECT_EQ(Json::Write(list.As<Named>()), R"([{"name":"shipped"}])");
}

}  // namespace
