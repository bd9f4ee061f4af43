/*
 * Keeps entries in a vector and finds them by a linear search, on which adding and replacing are
 * built.
 */
#include "ui/images/ImageItemListObj.h"

#include "core/log/PrintLog.h"

// The pointer leads into the vector, so adding or removing entries can leave it dangling.
ImageItem* ImageItemListObj::GetItem(std::string_view identifier) {
  for (auto& item : ImageItemList)
    if (item.identifer == identifier) return &item;
  return nullptr;
}

void ImageItemListObj::Add(ImageItem item) {
  if (GetItem(item.identifer)) return;
  PrintLog::Log("{} added to list", item.identifer);
  ImageItemList.push_back(std::move(item));
}

void ImageItemListObj::AddOrReplace(ImageItem data) {
  // Replacing keeps the entry's place in the order.
  if (GetItem(data.identifer)) return Replace(std::move(data));
  ImageItemList.push_back(std::move(data));
}

void ImageItemListObj::Replace(ImageItem data) {
  if (auto* item = GetItem(data.identifer)) *item = std::move(data);
}

// The argument must refer into ImageItemList, as a copy matches no address; do not use it after
// the erase.
void ImageItemListObj::Remove(const ImageItem& data) {
  const auto found = std::find_if(ImageItemList.begin(), ImageItemList.end(),
                                  [&](const ImageItem& item) { return &item == &data; });
  if (found != ImageItemList.end()) ImageItemList.erase(found);
}

void ImageItemListObj::ReplaceHighQualitySingleImage(std::string_view identifier, const Sprite& sp) {
  if (auto* item = GetItem(identifier)) item->sprites = {sp};
}

void ImageItemListObj::ResetListToDefault() {
  if (ImageItemList.empty()) return;
  // Without the clamp, a count of 5 with 3 entries would make resize append 2 blank ones. The
  // lowered count is kept.
  DefaultItems = std::clamp(DefaultItems, 0, static_cast<int>(ImageItemList.size()));
  ImageItemList.resize(DefaultItems);
}
