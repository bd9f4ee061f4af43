// The one asset loader, with typed loads. T is a record, read from a JSON asset, or a Sprite. The callbacks
// may come frames later: wrap those of a component in WhileAlive.
#pragma once

#include "core/download/AddressableHelper.h"
#include "core/storage/Json.h"
#include "engine/Engine.h"

class AddressableTavrin {
 public:
  using OnFailed = AddressableHelper::OnFailed;
  using Assets = AddressableHelper::Assets;

  static void Init() { Helper(); }

  template <class T>
  static void GetSingleItem(std::string addressableKey, std::function<void(T)> onLoaded, OnFailed onFailed) {
    Run(Helper().LoadAddressableItem(addressableKey, Is<T>, Decoding(onLoaded), onFailed));
  }

  template <class T>
  static void GetSingleItemWithProgress(std::string addressableKey, std::function<void(T)> onLoaded,
                                        OnFailed onFailed, AddressableHelper::OnProgress progressData) {
    Run(Helper().LoadAddressableItemWithProgress(addressableKey, Is<T>, Decoding(onLoaded), onFailed,
                                                 progressData));
  }

  template <class T>
  static void GetMultipleItems(std::string label, std::function<void(std::vector<T>)> onLoaded,
                               OnFailed onFailed) {
    const auto decodeAll = [onLoaded](const Assets& assets) {
      std::vector<T> items;
      for (const auto& asset : assets) items.push_back(*Decode<T>(*asset));
      if (onLoaded) onLoaded(std::move(items));
    };
    Run(Helper().LoadAddressableItems(label, Is<T>, decodeAll, onFailed));
  }

  // A failed download gives an empty list.
  static void GetMultipleItemWithAddress(std::string addressableKey,
                                         std::function<void(const Assets&)> onLoaded);

  static void RemoveFromMemory(const std::string& key) { Helper().ReleaseAsyncOperation(key); }
  static void RemoveAllListenerAndOperations();

  static AddressableHelper& Helper();
  // Drops the loader and all that it knows, as a new run of the game would. No load may be under way.
  static void Forget() { _addressableHelper.reset(); }

 private:
  template <class T>
  static std::optional<T> Decode(const BundleAsset& asset) {
    if constexpr (std::is_same_v<T, Sprite>) {
      const auto sprite = AddressableHelper::AsSprite(asset);
      return sprite.empty() ? std::nullopt : std::optional(sprite);
    } else {
      return Json::Parse<T>(asset.content);
    }
  }
  template <class T>
  static bool Is(const BundleAsset& asset) {
    return Decode<T>(asset).has_value();
  }
  template <class T>
  static AddressableHelper::OnLoaded Decoding(std::function<void(T)> onLoaded) {
    return [onLoaded](const BundleAsset& asset) {
      if (onLoaded) onLoaded(*Decode<T>(asset));
    };
  }

  static void Run(Sequence load) { Engine::Get().Services().Run(std::move(load)); }

  static inline std::unique_ptr<AddressableHelper> _addressableHelper;
};
