/*
 * Turns a key or label into assets through one core coroutine, Load, which opens the catalogue,
 * downloads what is missing and reads the result. LoadAsTask wraps it with a cancellation token
 * named after the task and key, and the callback loads pass single assets on through Deliver.
 * Three stores live side by side: a short queue of recent deliveries, maps of items kept for
 * repeated requests, and the progress records of loads under way. Releasing from the queue leaves
 * the other two untouched.
 */
#include "core/download/AddressableHelper.h"

#include <algorithm>

#include "core/log/PrintLog.h"
#include "core/timers/TaskCancellation.h"
#include "platform/Platform.h"

namespace {

// Each prefix is joined to the key or label to name a token, as in "addressable_tasktables", so a
// plain load and a progress load of one key do not cancel each other.
constexpr auto kItemTask = "addressable_task";
constexpr auto kGroupTask = "addressable_task_group";
constexpr auto kProgressTask = "addressable_task_progress";

}  // namespace

Sprite AddressableHelper::AsSprite(const BundleAsset& asset) {
  // The test is the eight-byte PNG signature. The sprite returned is a name that points to the
  // cached file, not the picture's bytes.
  return asset.content.starts_with("\x89PNG\r\n\x1a\n") ? std::string(kStoredSprite) + asset.cacheName : "";
}

Task<AddressableHelper::Operation> AddressableHelper::Load(std::string name, Scope scope, Check check,
                                                           std::function<void(float)> onProgress) {
  // Must come first: before the catalogue is open no entry is known, so the download size would be
  // 0 and nothing would be fetched.
  co_await _bundles.Open();
  Operation operation;
  if (_bundles.GetDownloadSize(name) > 0) {
    // An error does not stop the load, since an older cached file or the shipped asset may still
    // serve. An operation can therefore carry both assets and an error.
    operation.error = co_await _bundles.Download(name, onProgress);
    PrintLog::Log("Download of {}: {}", name, operation.error.empty() ? "done" : operation.error);
  }
  for (const auto& key : scope == Scope::Label ? _bundles.KeysUnder(name) : std::vector{name})
    operation.assets.push_back(_bundles.Load(key, check));
  // All or nothing: if one of three assets under a label is absent or fails the check, the other
  // two are dropped too.
  if (std::count(operation.assets.begin(), operation.assets.end(), nullptr)) operation.assets.clear();
  if (operation.assets.empty() && operation.error.empty()) operation.error = "no usable asset under " + name;
  co_return operation;
}

Task<AddressableHelper::Operation> AddressableHelper::LoadAsTask(std::string task, std::string name,
                                                                 Scope scope, Check check,
                                                                 std::function<void(float)> onProgress) {
  task += name;
  // Taken before the first wait, so that a newer load of the same name can cancel this one while
  // it is suspended.
  const auto token = TaskCancellation::New(task);
  auto operation = co_await Load(name, scope, check, onProgress);
  if (token.IsCancelled()) co_return Operation{.cancelled = true};  // The name is a newer load's by now.
  TaskCancellation::CancelTheToken(task);
  co_return operation;
}

void AddressableHelper::Deliver(const Operation& operation, const OnLoaded& onItemLoaded,
                                const OnFailed& onFailed) {
  const auto asset = operation.Single();
  if (!asset) {
    const auto message = "Failed to download Addressable item: " + operation.error;
    PrintLog::Error("**{}", message);
    if (onFailed) onFailed(message);
    return;
  }
  PrintLog::Log("** download success : {}", asset->key);
  // A key already held keeps its first handle and its place in the queue; loading it again does
  // not make it newer.
  if (!IsHeld(asset->key)) _held.push_back(asset);
  // With a limit of 10, the eleventh distinct key pushes out the first. Its memory is freed only
  // when nobody else holds the handle.
  if (_held.size() > kCacheLimit) _held.pop_front();
  if (onItemLoaded) onItemLoaded(*asset);
}

Sequence AddressableHelper::LoadAddressableItem(std::string key, Check check, OnLoaded onItemLoaded,
                                                OnFailed onFailed) {
  PrintLog::Log("** download in progress : {}", key);
  const auto operation = co_await LoadAsTask(kItemTask, key, Scope::Key, check);
  if (operation.cancelled) co_return;
  // Asked after the load, because the catalogue is only known once Load has opened it.
  if (!_bundles.HasKey(key)) {
    if (onFailed) onFailed("Invalid addressable key " + key);
    co_return;
  }
  // The receiver runs inside Deliver and may throw; the asset is already held by then, and the
  // exception is turned into a failure message.
  try {
    Deliver(operation, onItemLoaded, onFailed);
  } catch (const std::exception& e) {
    // The failure has been reported, or nobody would hear, or it ends the game.
    if (!operation.Single() || !onFailed || IsOutOfMemory(std::current_exception())) throw;
    onFailed(fmt::format("Failed to get addressable of key {}: {}", key, e.what()));
  }
}

Sequence AddressableHelper::LoadAddressableItemWithProgress(std::string key, Check check,
                                                            OnLoaded onItemLoaded, OnFailed onFailed,
                                                            OnProgress downloadProgress) {
  PrintLog::Log("** download in progress : {}", key);
  // Read before the record is created, which would make the answer true for the first caller as
  // well.
  const bool underWay = IsAlreadyDownloading(key);
  if (!underWay) (_downloading[key] = std::make_shared<DownloadProgressData>())->id = key;
  const auto record = _downloading[key];
  // The record is handed out before loading starts, so listeners can be added in time even when
  // the load finishes inside this call.
  if (downloadProgress) Guarded([&] { downloadProgress(record); });
  if (underWay) co_return;

  // Capturing the local by reference holds because this coroutine awaits the load that uses it. A
  // fraction of 0.25 is logged as 25% but stored as 0.25.
  const std::function<void(float)> report = [&record](float fraction) {
    PrintLog::Log("Download progress: {}%", fraction * 100);
    record->UpdateProgress(fraction);
  };
  const auto operation = co_await LoadAsTask(kProgressTask, key, Scope::Key, check, report);
  // Removed before the callbacks, so one of them may start a new load of the same key. The local
  // pointer keeps the record alive.
  _downloading.erase(key);
  if (!operation.cancelled) {
    const auto asset = operation.Single();
    // On failure the record's listeners hear before onFailed; on success they hear after
    // onItemLoaded.
    if (!asset) record->Failed();
    Deliver(operation, onItemLoaded, onFailed);
    if (asset) record->Completed(AsSprite(*asset));
  }
  record->ReleaseAllListeners();
}

Sequence AddressableHelper::LoadAddressableItems(std::string label, Check check,
                                                 std::function<void(const Assets&)> onItemsLoaded,
                                                 OnFailed onFailed) {
  const auto operation = co_await LoadAsTask(kGroupTask, label, Scope::Label, check);
  if (operation.cancelled) co_return;
  if (operation.assets.empty()) {
    const auto message = "Failed to download Addressable items: " + operation.error;
    PrintLog::Error(message);
    if (onFailed) onFailed(message);
  } else if (onItemsLoaded) {
    // These assets are not added to the held queue, so the receiver must keep the handles it
    // needs.
    onItemsLoaded(operation.assets);
  }
}

Task<AssetHandle> AddressableHelper::GetSingleItem(std::string key) {
  // A kept handle is returned without looking for a newer file, and stays until this helper is
  // destroyed or LoadGameObjectWithKey replaces it.
  if (ItemIsInDictionary(key, true)) co_return _singleItems[key];
  co_return co_await LoadGameObjectWithKey(key);
}

Task<AddressableHelper::Assets> AddressableHelper::GetListOfItems(std::string label) {
  if (ItemIsInDictionary(label, false)) co_return _groupItems[label];
  co_return co_await DownloadAssetsUsingGroupOrLabel(label);
}

Task<AssetHandle> AddressableHelper::LoadGameObjectWithKey(std::string key) {
  if (key.empty()) {
    PrintLog::Warning("Addressable key is null or empty so cancelling the fetch process.");
    co_return nullptr;
  }
  const auto operation = co_await LoadAsTask(kItemTask, key, Scope::Key);
  if (operation.Single()) {
    PrintLog::Log("** Downloaded: {}", key);
    _singleItems[key] = operation.Single();
  }
  if (!operation.cancelled) PrintLog::Log("** Download completed add");
  co_return operation.Single();
}

Task<AddressableHelper::Assets> AddressableHelper::DownloadAssetsUsingGroupOrLabel(std::string label) {
  // Uses no token, so simultaneous requests for a label all finish. A failure is not kept, and the
  // next request tries again.
  const auto operation = co_await Load(label, Scope::Label);
  if (!operation.assets.empty()) _groupItems[label] = operation.assets;
  co_return operation.assets;
}

bool AddressableHelper::ItemIsInDictionary(const std::string& key, bool singleItem) const {
  return singleItem ? _singleItems.contains(key) : _groupItems.contains(key);
}

Task<AssetHandle> AddressableHelper::DownloadScriptableObject(std::string addressKey) {
  const auto operation = co_await Load(addressKey, Scope::Key);
  if (!operation.Single()) PrintLog::Error("Failed to download ScriptableObject: {}", operation.error);
  co_return operation.Single();
}

Task<AssetHandle> AddressableHelper::LoadGameObject(std::string assetReference) {
  const auto operation = co_await Load(assetReference, Scope::Key);
  co_return operation.Single();
}

bool AddressableHelper::IsHeld(const std::string& key) const {
  // The handles can be dereferenced unchecked, since Deliver returns before storing a null one.
  return std::any_of(_held.begin(), _held.end(), [&](const AssetHandle& asset) { return asset->key == key; });
}

void AddressableHelper::ReleaseAsyncOperation(const std::string& key) {
  std::erase_if(_held, [&](const AssetHandle& asset) { return asset->key == key; });
}

AddressableHelper::Progress AddressableHelper::GetProgressData(const std::string& addressId) const {
  return IsAlreadyDownloading(addressId) ? _downloading.at(addressId) : nullptr;
}
