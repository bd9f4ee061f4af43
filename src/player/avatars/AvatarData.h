// An avatar, and the shipped list of them.
#pragma once

#include <vector>

#include "core/storage/Record.h"
#include "engine/draw/Image.h"
#include "player/ObservedFlag.h"

struct AvatarData {
  std::string id, name;
  bool itemIsLocked = false;
  Sprite avatarSprite;
  RECORD_FIELDS(id, name, itemIsLocked, avatarSprite)

  ObservedFlag IsSelected;
};

struct AvatarDataListObj {
  // Builds the list from the sprites and names, unless it has entries of its own.
  void RefreshList();

  std::vector<AvatarData> AvatarDataList;
  std::vector<Sprite> avatarSprites;  // An avatar's id is its position here, so empty a slot to retire one.
  std::vector<std::string> avatarNames;
  RECORD_FIELDS(AvatarDataList, avatarSprites, avatarNames)
};

// Records are shared between the store and the tiles that show them.
using AvatarRef = std::shared_ptr<AvatarData>;
using AvatarRefs = std::vector<AvatarRef>;
