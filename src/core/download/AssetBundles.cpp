/*
 * Finds assets by key or label in a catalogue, fetches their files and reads them back from a
 * cache named by checksum. Open loads the last run's catalogue, sets suspect files aside, then
 * tries once to replace it with a fresh one. Callers then ask for the download size, download, and
 * load. Files are checked against their checksum both before storing and on reading, so a damaged
 * copy counts as missing, and the shipped asset is the last resort.
 */
#include "core/download/AssetBundles.h"

#include <algorithm>

#include "core/download/Sha256.h"
#include "core/log/PrintLog.h"
#include "core/storage/JsonHelper.h"
#include "engine/Engine.h"
#include "engine/draw/Sprites.h"
#include "engine/time/Fetch.h"

namespace {

constexpr auto kCachedCatalogue = "bundles/catalog.json";
constexpr int kMaxFileBytes = 8 << 20;
constexpr std::size_t kMaxEntries = 1000;

// A relative path of plain characters that cannot climb out of its directory.
bool IsPlainPath(std::string_view path) {
  // Any two dots in a row are refused, so "a..b" fails as well as "a/../b".
  constexpr auto kPlain = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_-./";
  return !path.empty() && path[0] != '/' && path.find("..") == path.npos &&
         path.find_first_not_of(kPlain) == path.npos;
}

std::string ShippedName(const std::string& key) { return "data/" + key + ".json"; }
bool IsShipped(const std::string& key) { return IsPlainPath(key) && Files::AssetExists(ShippedName(key)); }

}  // namespace

bool AssetBundles::Entry::IsSafe() const {
  // The checksum becomes a file name and is compared as text, so only 64 lowercase hex digits
  // pass. The size limit is 8 MiB.
  return IsPlainPath(key) && IsPlainPath(file) && size > 0 && size <= kMaxFileBytes && sha256.size() == 64 &&
         sha256.find_first_not_of("0123456789abcdef") == sha256.npos;
}

// Not fetched again: it could only end the game again.
bool AssetBundles::Entry::WasKeptAside() const { return Files::Exists(CacheName() + ".damaged"); }

std::optional<std::string> AssetBundles::Entry::ReadCache() const {
  auto content = Files::Read(CacheName());
  if (content && Sha256(*content) != sha256) content.reset();
  return content;
}

std::optional<AssetBundles::Catalogue> AssetBundles::ParseCatalogue(const std::string& text) {
  auto entries = JsonHelper::FromJsonWithObject<Entry>(text);
  // Too many entries refuse the whole catalogue, while an unfit entry is dropped alone. A
  // catalogue left with no entries is still a valid answer.
  if (!entries || entries->size() > kMaxEntries) return {};
  std::erase_if(*entries, [](const Entry& entry) { return !entry.IsSafe() || entry.WasKeptAside(); });
  return entries;
}

// A file that the last run was decoding as a picture when it ended may be what ended it, so this run keeps
// it aside and forgets it, before anything can show it. The marks are looked for beside the cached files
// alone, so nothing else in the data directory is ever moved.
void AssetBundles::KeepAsideUnfinished() {
  bool found = false;
  for (const auto& entry : _catalogue) {
    const auto mark = Sprites::DecodingMark(entry.CacheName());
    if (!Files::Exists(mark)) continue;
    PrintLog::Warning("{} was being decoded when the game last ended, and is kept aside", entry.file);
    // Moved before the mark is deleted: in the other order, a game that ended between the two
    // steps would leave the file in place with nothing to flag it.
    Files::MoveAside(entry.CacheName());
    Files::Delete(mark);
    found = true;
  }
  if (!found) return;
  std::erase_if(_catalogue, [](const Entry& entry) { return entry.WasKeptAside(); });
  Files::WriteNow(kCachedCatalogue, JsonHelper::ToJson(_catalogue));
}

Sequence AssetBundles::Open() {
  // Without a base address the catalogue stays empty and only shipped assets are found.
  if (_open || _baseUrl.empty()) co_return;
  // Callers that arrive during the fetch share it and wait for the same flag.
  if (!_opening.IsRunning()) _opening = Engine::Get().Services().Run(FetchCatalogue());
  co_await Until([this] { return _open; });
}

Sequence AssetBundles::FetchCatalogue() {
  _catalogue = ParseCatalogue(Files::Read(kCachedCatalogue).value_or("")).value_or(Catalogue{});
  KeepAsideUnfinished();
  const HttpRequest request{.url = UrlOf("catalog.json"), .timeoutSeconds = 5, .maxBytes = 1 << 20};
  const auto response = co_await Fetch(request);
  // Set even when the fetch failed, so waiting callers go on with the old catalogue and no second
  // attempt is made in this run.
  _open = true;
  auto fresh = response.Ok() ? ParseCatalogue(response.body) : std::nullopt;
  if (!fresh) co_return PrintLog::Warning("No usable bundle catalogue was received. {}", response.error);

  // Compared by checksum, not key, so a file that merely changed its key or labels stays cached.
  // This needs the old catalogue, and so precedes its replacement.
  for (const auto& old : _catalogue)
    if (std::none_of(fresh->begin(), fresh->end(), [&](const Entry& e) { return e.sha256 == old.sha256; }))
      Files::Delete(old.CacheName());
  _catalogue = std::move(*fresh);
  // The text is stored as received; the next run filters it again when parsing.
  Files::WriteNow(kCachedCatalogue, response.body);
}

std::string AssetBundles::UrlOf(const std::string& file) const {
  return _baseUrl + (_baseUrl.ends_with('/') ? "" : "/") + file;
}

AssetBundles::Catalogue AssetBundles::EntriesUnder(const std::string& name) const {
  Catalogue entries;
  for (const auto& entry : _catalogue)
    if (entry.key == name || std::count(entry.labels.begin(), entry.labels.end(), name))
      entries.push_back(entry);
  return entries;
}

AssetBundles::Catalogue AssetBundles::MissingUnder(const std::string& name) const {
  auto entries = EntriesUnder(name);
  // Each file is read and checked once a run: every frame of a download asks again.
  std::erase_if(entries, [this](const Entry& entry) {
    // The insert yields true because the checksum was just found absent, so a file that reads back
    // whole leaves the missing list and is not hashed here again.
    return _checked.contains(entry.sha256) || (entry.ReadCache() && _checked.insert(entry.sha256).second);
  });
  return entries;
}

bool AssetBundles::HasKey(const std::string& key) const {
  const auto keys = KeysUnder(key);
  // The name may also be a label that yields other keys, so the exact key is looked for.
  return std::count(keys.begin(), keys.end(), key);
}

std::vector<std::string> AssetBundles::KeysUnder(const std::string& name) const {
  std::vector<std::string> keys;
  for (const auto& entry : EntriesUnder(name)) keys.push_back(entry.key);
  // The shipped asset counts only when no catalogue entry matches the name.
  if (keys.empty() && IsShipped(name)) keys.push_back(name);
  return keys;
}

std::int64_t AssetBundles::GetDownloadSize(const std::string& name) const {
  std::int64_t size = 0;
  for (const auto& entry : MissingUnder(name)) size += entry.size;
  return size;
}

Task<std::string> AssetBundles::Download(std::string name, std::function<void(float)> onProgress) {
  // A copy, so it stays valid across the waits below.
  const auto missing = MissingUnder(name);
  std::string error;
  // One failed file does not stop the rest, so a later attempt has less to fetch.
  for (std::size_t i = 0; i < missing.size(); ++i) {
    const auto& entry = missing[i];
    const HttpCall call({.url = UrlOf(entry.file), .maxBytes = static_cast<std::size_t>(entry.size)});
    while (!call.IsDone()) {
      // With four files missing and the second half done, this reports (1 + 0.5) / 4 = 0.375.
      if (onProgress)
        onProgress((static_cast<float>(i) + call.Progress()) / static_cast<float>(missing.size()));
      co_await EndOfFrame();
    }
    const auto& response = call.Response();
    if (!response.Ok()) {
      error = response.error;
    } else if (Sha256(response.body) != entry.sha256) {
      error = "the checksum of " + entry.file + " is wrong";
    } else if (!Files::WriteNow(entry.CacheName(), response.body)) {
      error = entry.file + " could not be stored";
    } else {
      // Spares MissingUnder from reading and hashing the file just stored.
      _checked.insert(entry.sha256);
    }
  }
  co_return error;
}

AssetHandle AssetBundles::Load(const std::string& key, const Check& check) const {
  const auto offer = [&](BundleAsset asset) {
    return !check || check(asset) ? std::make_shared<const BundleAsset>(std::move(asset)) : nullptr;
  };
  // Several entries may share a key: one whose cached file is absent, damaged or refused by the
  // check is passed over for the next.
  for (const auto& entry : _catalogue)
    if (auto content = entry.key == key ? entry.ReadCache() : std::nullopt)
      if (auto asset = offer({key, std::move(*content), entry.CacheName()})) return asset;
  return IsShipped(key) ? offer({key, Files::ReadAsset(ShippedName(key))}) : nullptr;
}
