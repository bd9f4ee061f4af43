// The store behind Avatars: the list, and the selection that the preferences remember.
#pragma once

#include "player/avatars/AvatarData.h"

class AvatarManager {
 public:
  static constexpr auto KEY_AVATAR_SELECTED = "key_avatar_selected";
  static constexpr auto KEY_Avatar_In_Use_Status = "KEY_Avatar_In_Use_Status";

  // While this is set, a start without a saved selection takes the first avatar.
  static bool AvatarIsInUse();
  static void SetAvatarInUseStatus(bool inUse);

  explicit AvatarManager(AvatarDataListObj asset);

  const AvatarRefs& GetAvatarDataList() const { return _avatars; }
  AvatarRef GetSelectedAvatar() const;
  // An unknown id gives null and leaves nothing selected, but the saved id stays.
  AvatarRef SetAvatarSelection(const std::string& avatarId);
  void RemoveAvatarInUse();

  void AddAvatarOnce(const AvatarData& avatar);
  void RemoveAvatarData(const AvatarRef& avatar);

  Event<const AvatarRefs&> OnAvatarListUpdated;
  void InformAvatarListUpdated() const { OnAvatarListUpdated.Raise(_avatars); }

 private:
  void MarkSelected(const std::string& avatarId);

  AvatarRefs _avatars;
};
