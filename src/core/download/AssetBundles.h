// The bundle service: a catalogue and its files on a web server (docs/SERVICES.md), a cache of those files
// under their checksums, and behind both the shipped data/KEY.json. A name is a key or a label.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/storage/Record.h"
#include "engine/time/Sequence.h"

struct BundleAsset {
  std::string key, content;
  std::string cacheName;  // In the data directory; empty for a shipped asset.
};

// A loaded asset stays in memory for as long as anybody holds it.
using AssetHandle = std::shared_ptr<const BundleAsset>;

class AssetBundles {
 public:
  using Check = std::function<bool(const BundleAsset&)>;

  explicit AssetBundles(std::string baseUrl) : _baseUrl(std::move(baseUrl)) {}

  // Fetches the catalogue once; without an answer the last run's is used. Await it before the calls below.
  Sequence Open();

  bool HasKey(const std::string& key) const;
  std::vector<std::string> KeysUnder(const std::string& name) const;
  std::int64_t GetDownloadSize(const std::string& name) const;

  // Brings what is missing into the cache. Gives the last error, or the empty text.
  Task<std::string> Download(std::string name, std::function<void(float)> onProgress);

  // The cached asset, or else the shipped one, that passes the check.
  AssetHandle Load(const std::string& key, const Check& check = {}) const;

 private:
  struct Entry {
    std::string key, file, sha256;
    int size = 0;
    std::vector<std::string> labels;
    RECORD_FIELDS(key, file, size, sha256, labels)

    bool IsSafe() const;
    bool WasKeptAside() const;
    std::string CacheName() const { return "bundles/" + sha256; }
    std::optional<std::string> ReadCache() const;
  };
  using Catalogue = std::vector<Entry>;

  static std::optional<Catalogue> ParseCatalogue(const std::string& text);
  Sequence FetchCatalogue();
  void KeepAsideUnfinished();
  std::string UrlOf(const std::string& file) const;
  Catalogue EntriesUnder(const std::string& name) const;
  Catalogue MissingUnder(const std::string& name) const;

  std::string _baseUrl;
  Catalogue _catalogue;
  mutable std::set<std::string> _checked;  // Checksums of cached files that were found whole.
  bool _open = false;
  Running _opening;
};
