// Pictures by identifier, in order. A lookup takes the first entry that matches.
#pragma once

#include <vector>

#include "core/storage/Record.h"
#include "engine/draw/Image.h"

struct ImageItem {
  std::string identifer;
  std::vector<Sprite> sprites;  // The first is the one normally shown.
  Sprite thumbnail;
  RECORD_FIELDS(identifer, sprites, thumbnail)
};

struct ImageItemListObj {
  ImageItem* GetItem(std::string_view identifier);
  void Add(ImageItem item);  // Unless its identifier is taken.
  void AddOrReplace(ImageItem data);
  void Replace(ImageItem data);
  void Remove(const ImageItem& data);  // That very entry, not one that equals it.
  void ReplaceHighQualitySingleImage(std::string_view identifier, const Sprite& sp);
  void ResetListToDefault();

  int DefaultItems = 0;  // How many entries at the front are shipped ones.
  std::vector<ImageItem> ImageItemList;
  RECORD_FIELDS(DefaultItems, ImageItemList)
};
