// The avatars that the player can choose from, loaded from data/avatars.json on first use. It knows nothing
// of the profile: TavrinOfflinePluginsHelper carries a selection over.
#pragma once

#include <functional>
#include <optional>

#include "player/avatars/AvatarData.h"

namespace Avatars {

inline Event<const AvatarRefs&> OnAvatarListUpdated;
inline Event<const AvatarData&> OnAvatarSelected;

void Init(bool triggerUpdateAvatar);
void RemoveAllListeners();

const AvatarRefs& GetAvatars();
AvatarRef GetSelectedAvatar();
Sprite GetPortrait();  // The selected avatar's picture, or that of the one a new player will get.

void SetAvatarSelection(const std::string& avatarId,
                        const std::function<void(const AvatarData&)>& onSuccess = {},
                        const std::function<void(const std::string&)>& onFailed = {});
void SetDefaultAvatarInUse();
void AvatarIsNotInUse();

// Added avatars last for the run. One whose id is taken is left out.
void AddAvatars(const std::vector<AvatarData>& avatarList);
void AddNewAvatar(const AvatarData& newData);
void AddNewAvatar(const Sprite& avatarSprite, std::optional<std::string> avatarId);

}  // namespace Avatars
