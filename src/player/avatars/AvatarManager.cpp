/*
 * Keeps the avatar records and the single selection among them, and mirrors the chosen id in the
 * preferences. The constructor fills the list from the asset and restores the saved choice.
 * AddAvatarOnce announces nothing, so a caller can add several and then call
 * InformAvatarListUpdated once.
 */
#include "player/avatars/AvatarManager.h"

#include <algorithm>

#include "platform/Prefs.h"

bool AvatarManager::AvatarIsInUse() { return Prefs::GetInt(KEY_Avatar_In_Use_Status) == 1; }
void AvatarManager::SetAvatarInUseStatus(bool inUse) { Prefs::SetInt(KEY_Avatar_In_Use_Status, inUse); }

AvatarManager::AvatarManager(AvatarDataListObj asset) {
  asset.RefreshList();
  for (const auto& avatar : asset.AvatarDataList) AddAvatarOnce(avatar);

  auto savedId = Prefs::GetString(KEY_AVATAR_SELECTED);
  if (savedId.empty() && AvatarIsInUse() && !_avatars.empty()) savedId = _avatars.front()->id;
  // A first avatar taken by default is marked but not saved; only SetAvatarSelection writes the
  // id.
  MarkSelected(savedId);
}

AvatarRef AvatarManager::GetSelectedAvatar() const {
  for (const auto& avatar : _avatars)
    if (avatar->IsSelected) return avatar;
  return {};
}

AvatarRef AvatarManager::SetAvatarSelection(const std::string& avatarId) {
  MarkSelected(avatarId);
  auto selected = GetSelectedAvatar();
  if (selected) Prefs::SetString(KEY_AVATAR_SELECTED, avatarId);
  return selected;
}

void AvatarManager::RemoveAvatarInUse() {
  // An empty id matches no avatar, because AddAvatarOnce refuses empty ids.
  MarkSelected({});
  Prefs::DeleteKey(KEY_AVATAR_SELECTED);
  // If this stayed set, the next start would select the first avatar again.
  SetAvatarInUseStatus(false);
  InformAvatarListUpdated();
}

void AvatarManager::AddAvatarOnce(const AvatarData& avatar) {
  const auto sameId = [&](const AvatarRef& other) { return other->id == avatar.id; };
  if (avatar.id.empty() || std::ranges::any_of(_avatars, sameId)) return;
  _avatars.push_back(std::make_shared<AvatarData>(avatar));
}

void AvatarManager::RemoveAvatarData(const AvatarRef& avatar) {
  if (!avatar) return;
  std::erase(_avatars, AvatarRef(avatar));  // The argument may be the list's own element.
  InformAvatarListUpdated();
}

void AvatarManager::MarkSelected(const std::string& avatarId) {
  // Loops over a copy, so that a flag's listener may change _avatars without breaking the
  // iteration.
  for (const auto& avatar : AvatarRefs(_avatars)) avatar->IsSelected.Set(avatar->id == avatarId);
}
