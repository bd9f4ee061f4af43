// Fetches the table list and then the emoji list when it starts, and keeps both. Listen to a list's event,
// then ask for it: a kept list arrives inside the request. Shipped, they are data/tables.json, as
// {"CitList":[...]}, and data/emoji.json, as {"EmojiInUse":[...]}.
#pragma once

#include "core/download/AddressableHelper.h"
#include "core/download/AssetList.h"
#include "core/util/Singleton.h"

class AddressableDownloader : public Component, public Singleton<AddressableDownloader> {
 public:
  using Callback = std::function<void()>;
  using ListEvent = Event<const AssetList*>;  // Null when the load failed.

  void DownloadCities(Callback completed = {});
  void DownloadEmojiItems(Callback complete = {});
  void ReleaseCityFromMemory() const;

  // `id` is both the asset's key and the identifier of the image that it replaces.
  static void DownloadHighQualitySpriteWithProgress(const std::string& id,
                                                    AddressableHelper::OnProgress progressData = {},
                                                    std::function<void(bool)> downloadSuccess = {});

  std::string addressableOfCities = "tables", addressableOfEmoji = "emoji";

  static inline ListEvent OnCitiesEntryPrefabDownloaded, OnEmojiPrefabDownloaded;
  static inline Event<const std::string&, const Sprite&> OnSpriteDownloaded;  // For the image registry.

 private:
  struct List {
    ListEvent& event;
    const char* name;
    AssetList kept;
    bool downloading = false;
  };

  void Start() override;

  template <class File>
  void Download(List& list, const std::string& key, Callback completed);

  List _cities{OnCitiesEntryPrefabDownloaded, "Cities"}, _emoji{OnEmojiPrefabDownloaded, "Emoji"};
};
