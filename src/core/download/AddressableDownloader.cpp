/*
 * Requests two lists in turn and keeps each in memory, so later requests are answered from the
 * kept copy. Both go through the Download template, which calls the completion callback whether
 * the list is kept, already under way, loaded or failed. Start relies on this to chain the second
 * list to the first, even after a failure. Sprites take a separate path, with progress, and are
 * not kept here.
 */
#include "core/download/AddressableDownloader.h"

#include "core/download/AddressableTavrin.h"
#include "core/log/PrintLog.h"

namespace {

using Entries = std::vector<JsonText>;

// A list's file.
struct CitiesFile {
  std::optional<Entries> CitList;
  RECORD_FIELDS(CitList)
  const auto& List() const { return CitList; }
};

struct EmojiFile {
  std::optional<Entries> EmojiInUse;
  RECORD_FIELDS(EmojiInUse)
  const auto& List() const { return EmojiInUse; }
};

template <class File>
std::optional<Entries> ReadEntries(const BundleAsset& asset) {
  // Text that does not parse becomes an empty record, so broken JSON and a missing list both give
  // nullopt.
  return Json::Parse<File>(asset.content).value_or(File{}).List();
}

}  // namespace

void AddressableDownloader::Start() {
  DownloadCities([this] { DownloadEmojiItems(); });
}

void AddressableDownloader::DownloadCities(Callback completed) {
  Download<CitiesFile>(_cities, addressableOfCities, std::move(completed));
}

void AddressableDownloader::DownloadEmojiItems(Callback complete) {
  Download<EmojiFile>(_emoji, addressableOfEmoji, std::move(complete));
}

template <class File>
void AddressableDownloader::Download(List& list, const std::string& key, Callback completed) {
  if (!completed) completed = [] {};
  const bool kept = !list.kept.entries.empty();
  if (kept) list.event.Raise(&list.kept);
  // The exchange runs only when nothing is kept: the first request sets the flag and goes on, and
  // a second finds it set and completes at once. An empty list does not count as kept, so it is
  // fetched again.
  if (kept || std::exchange(list.downloading, true)) return completed();

  const auto hasList = [](const BundleAsset& asset) { return ReadEntries<File>(asset).has_value(); };
  // The delivered file is the answer: one without its list is not replaced by the shipped one, and nobody
  // hears of it, so the listeners keep what they show.
  const auto loaded = [&list, completed, hasList](const BundleAsset& asset) {
    // Runs while the flag is still set, so a request for the same list from inside it starts no
    // second load.
    completed();
    list.downloading = false;
    const auto entries = ReadEntries<File>(asset);
    if (!entries) return PrintLog::Log("{} object not found.", list.name);
    // A service without a catalogue can find only the shipped asset.
    const auto shipped = AssetBundles("").Load(asset.key, hasList);
    list.kept = {*entries, shipped ? *ReadEntries<File>(*shipped) : Entries{}};
    list.event.Raise(&list.kept);
  };
  const auto failed = [&list, completed](const std::string& message) {
    completed();
    list.downloading = false;
    PrintLog::Log("** failed: {}", message);
    list.event.Raise(nullptr);
  };
  Run(AddressableTavrin::Helper().LoadAddressableItem(key, {}, WhileAlive(loaded), WhileAlive(failed)));
}

void AddressableDownloader::ReleaseCityFromMemory() const {
  // Drops the loader's hold alone; the list in _cities stays and still answers requests.
  AddressableTavrin::RemoveFromMemory(addressableOfCities);
}

void AddressableDownloader::DownloadHighQualitySpriteWithProgress(const std::string& id,
                                                                  AddressableHelper::OnProgress progressData,
                                                                  std::function<void(bool)> downloadSuccess) {
  const auto loaded = [id, downloadSuccess](const Sprite& sprite) {
    PrintLog::Warning("Success image download  for id : {}", id);
    OnSpriteDownloaded.Raise(id, sprite);
    if (downloadSuccess) downloadSuccess(true);
  };
  const auto failed = [downloadSuccess](const std::string& message) {
    PrintLog::Warning("Failed : {}", message);
    if (downloadSuccess) downloadSuccess(false);
  };
  AddressableTavrin::GetSingleItemWithProgress<Sprite>(id, loaded, failed, std::move(progressData));
}
