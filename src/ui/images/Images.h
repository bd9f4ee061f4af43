// The registry of pictures that are named by an identifier, such as "coin" or "welcome". It loads
// data/images.json on first use; changes last until the process ends.
#pragma once

#include "ui/images/ImageItemListObj.h"

namespace Images {

inline Event<> OnImagesLoaded;

void Init(bool triggerEventsOnInit);
void RemoveAllListeners();

Sprite GetImage(std::string_view imageIdentifier, bool thumbnail = false);  // Empty when there is none.
const std::vector<Sprite>* GetImages(std::string_view imageIdentifier);
ImageItemListObj& GetImageListObject();

void AddImageItem(ImageItem item, bool inform);
void AddOrReplaceItem(ImageItem item, bool inform);
void RemoveImageItem(const ImageItem& item, bool inform);
void ReplaceImage(std::string_view id, const Sprite& sprite);

}  // namespace Images
