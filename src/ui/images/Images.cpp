/*
 * Serves sprites from one registry shared by the whole process. Every access goes through
 * GetImageListObject, which runs Init first, so no caller has to load anything beforehand. The
 * changing calls edit that registry in place, and they raise OnImagesLoaded only if the caller
 * asks for it.
 */
#include "ui/images/Images.h"

#include "core/download/AddressableDownloader.h"
#include "core/log/PrintLog.h"
#include "core/storage/Json.h"

namespace {

std::optional<ImageItemListObj> registry;

}  // namespace

void Images::Init(bool triggerEventsOnInit) {
  // A second call does nothing, so the asset loads once, ReplaceImage is subscribed once, and a
  // later Init(true) raises no event.
  if (registry) return;
  registry = Json::LoadAsset<ImageItemListObj>("data/images.json");
  AddressableDownloader::OnSpriteDownloaded.Subscribe(ReplaceImage);
  if (triggerEventsOnInit && !registry->ImageItemList.empty()) OnImagesLoaded.Raise();
}

void Images::RemoveAllListeners() { OnImagesLoaded.Clear(); }

ImageItemListObj& Images::GetImageListObject() {
  Init(false);
  return *registry;
}

Sprite Images::GetImage(std::string_view imageIdentifier, bool thumbnail) {
  const auto* item = GetImageListObject().GetItem(imageIdentifier);
  if (!item) return {};
  // An item without a thumbnail falls back to its first full sprite.
  if (thumbnail && !item->thumbnail.empty()) return item->thumbnail;
  return item->sprites.empty() ? Sprite() : item->sprites.front();
}

// The result points into the registry's own item, so use it at once and do not keep it across
// changes to the list.
const std::vector<Sprite>* Images::GetImages(std::string_view imageIdentifier) {
  const auto* item = GetImageListObject().GetItem(imageIdentifier);
  return item ? &item->sprites : nullptr;
}

void Images::AddImageItem(ImageItem item, bool inform) {
  if (item.identifer.empty()) return;
  GetImageListObject().Add(std::move(item));
  if (inform) OnImagesLoaded.Raise();
}

void Images::AddOrReplaceItem(ImageItem item, bool inform) {
  if (item.identifer.empty()) return;
  GetImageListObject().AddOrReplace(std::move(item));
  if (inform) OnImagesLoaded.Raise();
}

void Images::RemoveImageItem(const ImageItem& item, bool inform) {
  GetImageListObject().Remove(item);
  if (inform) OnImagesLoaded.Raise();
}

void Images::ReplaceImage(std::string_view id, const Sprite& sprite) {
  if (sprite.empty()) return PrintLog::Warning("{} doesn't have sprite so not using it for replacing.", id);
  GetImageListObject().ReplaceHighQualitySingleImage(id, sprite);
}
