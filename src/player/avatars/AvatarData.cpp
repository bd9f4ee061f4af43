/*
 * Turns the shipped sprites and optional names into avatar records with ids made from sprite
 * positions.
 */
#include "player/avatars/AvatarData.h"

void AvatarDataListObj::RefreshList() {
  if (!AvatarDataList.empty()) return;
  for (std::size_t i = 0; i < avatarSprites.size(); ++i) {
    // Skipping leaves the later ids unchanged: with slot 1 empty, the ids are avatar-0 and
    // avatar-2.
    if (avatarSprites[i].empty()) continue;
    const auto id = "avatar-" + std::to_string(i);
    const bool named = i < avatarNames.size() && !avatarNames[i].empty();
    AvatarDataList.push_back(
        {.id = id, .name = named ? avatarNames[i] : id, .avatarSprite = avatarSprites[i]});
  }
}
