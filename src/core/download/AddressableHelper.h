// Loads assets from the bundles: one attempt per call and at most one callback. A newer load of a key or
// label silently ends the older one. Loads that need no download finish inside the call.
#pragma once

#include <deque>
#include <map>

#include "core/download/AssetBundles.h"
#include "core/download/DownloadProgressData.h"

class AddressableHelper {
 public:
  using Assets = std::vector<AssetHandle>;
  using Check = AssetBundles::Check;
  using OnLoaded = std::function<void(const BundleAsset&)>;
  using OnFailed = std::function<void(const std::string&)>;
  using Progress = std::shared_ptr<DownloadProgressData>;
  using OnProgress = std::function<void(const Progress&)>;

  static constexpr std::size_t kCacheLimit = 10;

  explicit AddressableHelper(std::string baseUrl) : _bundles(std::move(baseUrl)) {}

  // `check` says whether an asset is of the kind wanted.
  Sequence LoadAddressableItem(std::string key, Check check, OnLoaded onItemLoaded, OnFailed onFailed);
  // A second caller for a key under way gets the first one's record, and no callbacks of its own.
  Sequence LoadAddressableItemWithProgress(std::string key, Check check, OnLoaded onItemLoaded,
                                           OnFailed onFailed, OnProgress downloadProgress);
  Sequence LoadAddressableItems(std::string label, Check check,
                                std::function<void(const Assets&)> onItemsLoaded, OnFailed onFailed);

  // These give nothing on failure, and keep what they load for the next request.
  Task<AssetHandle> GetSingleItem(std::string key);
  Task<Assets> GetListOfItems(std::string label);
  Task<AssetHandle> LoadGameObjectWithKey(std::string key);
  Task<Assets> DownloadAssetsUsingGroupOrLabel(std::string label);
  bool ItemIsInDictionary(const std::string& key, bool singleItem) const;

  // These keep nothing. An asset reference is a key.
  Task<AssetHandle> DownloadScriptableObject(std::string addressKey);
  Task<AssetHandle> LoadGameObject(std::string assetReference);

  // The last loads are held in memory, and the oldest released first.
  bool IsHeld(const std::string& key) const;
  void ReleaseAsyncOperation(const std::string& key);
  void ReleaseAllAsyncOperations() { _held.clear(); }

  bool IsAlreadyDownloading(const std::string& addressId) const { return _downloading.contains(addressId); }
  Progress GetProgressData(const std::string& addressId) const;

  static Sprite AsSprite(const BundleAsset& asset);  // Empty unless it is a PNG picture.

 private:
  struct Operation {
    Assets assets;  // Empty on failure.
    std::string error;
    bool cancelled = false;

    AssetHandle Single() const { return assets.empty() ? nullptr : assets.front(); }
  };
  enum class Scope { Key, Label };

  Task<Operation> Load(std::string name, Scope scope, Check check = {},
                       std::function<void(float)> onProgress = {});
  Task<Operation> LoadAsTask(std::string task, std::string name, Scope scope, Check check = {},
                             std::function<void(float)> onProgress = {});
  void Deliver(const Operation& operation, const OnLoaded& onItemLoaded, const OnFailed& onFailed);

  AssetBundles _bundles;
  std::deque<AssetHandle> _held;
  std::map<std::string, AssetHandle> _singleItems;
  std::map<std::string, Assets> _groupItems;
  std::map<std::string, Progress> _downloading;
};
