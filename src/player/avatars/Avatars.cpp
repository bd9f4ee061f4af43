/*
 * Offers the avatar store as free functions over one AvatarManager, which is created on first use
 * and lasts for the run. Calls reach it through Store, which runs Init first. The manager's list
 * event is forwarded to OnAvatarListUpdated, while OnAvatarSelected is raised here, after a
 * selection has succeeded.
 */
#include "player/avatars/Avatars.h"

#include "core/storage/Json.h"
#include "player/avatars/AvatarManager.h"

namespace {

std::optional<AvatarManager> manager;

AvatarManager& Store() {
  Avatars::Init(false);
  return *manager;
}

}  // namespace

void Avatars::Init(bool triggerUpdateAvatar) {
  if (manager) return;
  manager.emplace(Json::LoadAsset<AvatarDataListObj>("data/avatars.json"));
  // Subscribed before the optional announcement below, which would otherwise reach nobody.
  manager->OnAvatarListUpdated.Subscribe([](const AvatarRefs& list) { OnAvatarListUpdated.Raise(list); });
  if (triggerUpdateAvatar) manager->InformAvatarListUpdated();
}

void Avatars::RemoveAllListeners() {
  // Only the facade's events are cleared; the manager's forwarding stays, so later subscribers
  // still get updates.
  OnAvatarListUpdated.Clear();
  OnAvatarSelected.Clear();
}

const AvatarRefs& Avatars::GetAvatars() { return Store().GetAvatarDataList(); }
AvatarRef Avatars::GetSelectedAvatar() { return Store().GetSelectedAvatar(); }

Sprite Avatars::GetPortrait() {
  if (const auto selected = GetSelectedAvatar()) return selected->avatarSprite;
  return GetAvatars().empty() ? Sprite() : GetAvatars().front()->avatarSprite;
}

void Avatars::SetAvatarSelection(const std::string& avatarId,
                                 const std::function<void(const AvatarData&)>& onSuccess,
                                 const std::function<void(const std::string&)>& onFailed) {
  if (const auto selected = Store().SetAvatarSelection(avatarId)) {
    if (onSuccess) onSuccess(*selected);
    // The caller's onSuccess runs first, then this general event, even if the avatar was selected
    // already.
    OnAvatarSelected.Raise(*selected);
  } else if (onFailed) {
    onFailed(GetAvatars().empty() ? "There is no avatar data to update"
                                  : "Provided avatar id " + avatarId + " not found.");
  }
}

void Avatars::SetDefaultAvatarInUse() {
  if (!GetAvatars().empty()) SetAvatarSelection(GetAvatars().front()->id);
}

void Avatars::AvatarIsNotInUse() { Store().RemoveAvatarInUse(); }

void Avatars::AddAvatars(const std::vector<AvatarData>& avatarList) {
  for (const auto& avatar : avatarList) Store().AddAvatarOnce(avatar);
  // One announcement covers the whole batch.
  if (!avatarList.empty()) Store().InformAvatarListUpdated();
}

void Avatars::AddNewAvatar(const AvatarData& newData) {
  if (!newData.id.empty()) AddAvatars({newData});
}

void Avatars::AddNewAvatar(const Sprite& avatarSprite, std::optional<std::string> avatarId) {
  if (avatarSprite.empty()) return;
  // With 5 avatars and no id given this leads to avatar-5; a given id of hat becomes avatar-hat.
  auto id = avatarId.value_or(std::to_string(GetAvatars().size()));
  if (id.find("avatar-") == std::string::npos) id = "avatar-" + id;
  AddNewAvatar({.id = id, .avatarSprite = avatarSprite});
}
